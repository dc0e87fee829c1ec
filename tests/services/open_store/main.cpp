// Opens a store as a game starts, saves the gold given, if any, and ends as a game that is closed: for tests that kill
// it at chosen moments.

#include "services/storage/store.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) try {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: open_store FILE [GOLD]\n";
        return 2;
    }
    scrimo::Store store(argv[1]);
    store.AllowCopy(true);
    store.EndFrame();
    if (argc == 3) {
        store.preferences.Set("gold", std::stoi(argv[2]));
        store.cloud.Set("gold", std::stoi(argv[2]));
        store.EndFrame();
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "open_store: " << error.what() << '\n';
    return 1;
}
