/*
 * Reads the command line into driver options, runs one script from a file or standard input, and
 * quits the game. An exception on the way is printed to standard error and gives exit code 1.
 */
#include "drive/driver.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

namespace {

constexpr int largestSide = 8192;

void ReadSize(const std::string& text, scrimo::drive::DriverOptions& options) {
    std::istringstream in(text);
    char separator = 0;
    in >> options.width >> separator >> options.height;
    // Reading the last number of "1280x720" reaches the end of the text, while "1280x720p" leaves
    // a letter over and is refused.
    if (in.fail() || !in.eof() || separator != 'x' || std::min(options.width, options.height) < 1 ||
        std::max(options.width, options.height) > largestSide) {
        // This is thrown while CLI11 parses, so CLI11_PARSE reports it like any other bad option.
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, as in 1280x720");
    }
}

} // namespace

int main(int argc, char** argv) try {
    scrimo::drive::DriverOptions options;
    std::string scriptName;

    CLI::App app("Runs Scrimo without a window, from a script.", "scrimo-drive");
    app.add_option("--seed", options.seed, "Seed of the world")->capture_default_str();
    app.add_option("--data", options.dataFolder, "Data folder; a fresh temporary one by default");
    app.add_option("--settings", options.settingsFile, "File that overrides single settings");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { ReadSize(text, options); }, "Size of the screen; 1280x720 by default");
    app.add_option("SCRIPT", scriptName, "The script, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);

    std::ifstream file;
    if (scriptName != "-") {
        file.open(scriptName);
        // Forces a first read, as some systems open a folder without complaint and fail only here.
        // An empty file merely reaches its end, which is no failure, and runs as a script of no
        // lines.
        file.peek();
        if (file.fail()) {
            throw std::runtime_error(scriptName + ": the script cannot be read");
        }
    }
    scrimo::drive::Driver driver(options);
    driver.Run(file.is_open() ? file : std::cin, scriptName);
    driver.Quit();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
