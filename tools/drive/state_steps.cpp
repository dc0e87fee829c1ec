/*
 * Takes a snapshot of the game as one JSON object, then prints it or checks a single value in it.
 * Expect reads a pointer and a comparison, looks the pointer up in a fresh State(), and lets
 * ReadExpected turn the remaining text into JSON with the value found in view. Holds gives the
 * verdict; a check that fails throws StepError, and one that holds prints nothing.
 */
#include "core/profile/user_account_model.h"
#include "core/records/stored_form.h"
#include "drive/battle_state.h"
#include "drive/steps.h"

#include "engine/ui/ui_query.h"
#include "frontend/router/ui_manager.h"
#include "services/services.h"

#include <iostream>
#include <nlohmann/json.hpp>

namespace scrimo::drive {
namespace {

using Json = nlohmann::ordered_json;

/// Labels and names may hold broken UTF-8, which must not end the run.
std::string ToLine(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// JSON where it is that, and otherwise the text itself. Against a text, `300` and `true` are texts too.
Json ReadExpected(std::string text, const Json& actual) {
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so all of it is
    // erased and the check below catches it.
    text.erase(text.find_last_not_of(" \t") + 1);
    if (text.empty()) {
        throw StepError("the value is missing");
    }
    const Json parsed = Json::parse(text, nullptr, false);
    // With "300" as the actual string, 300 becomes the text "300" and can be equal. A null stays
    // null, so a string can still be compared with it.
    const bool isText = parsed.is_discarded() || (actual.is_string() && !parsed.is_string() && !parsed.is_null());
    return isText ? Json(text) : parsed;
}

bool Holds(const Json& actual, const std::string& comparison, const Json& expected) {
    if (comparison == "==" || comparison == "!=") {
        return (actual == expected) == (comparison == "==");
    }
    // The library would order values of different types by their type. Here such a pair has no
    // order: null < 3 and null >= 3 both fail.
    const bool areOrdered =
        (actual.is_number() && expected.is_number()) || (actual.is_string() && expected.is_string());
    if (comparison == "<" || comparison == "<=") {
        return areOrdered && (actual < expected || (comparison == "<=" && actual == expected));
    }
    if (comparison == ">" || comparison == ">=") {
        return areOrdered && (actual > expected || (comparison == ">=" && actual == expected));
    }
    throw StepError(fmt::format("'{}' is not one of == != < <= > >=", comparison));
}

} // namespace

Json Driver::State() {
    world_.MakeCurrent();
    Json state;
    state["frame"] = world_.Frame();
    state["scene"] = world_.scenes.Active().Name();
    const GameManager* manager = GameManager::Existing();
    state["route"] = manager != nullptr && manager->uiManager ? Json(UIManager::Instance().CurrentPath()) : Json();

    state["texts"] = VisibleTexts();

    const auto* account = FindFirst<UserAccountModel>();
    // Null until there is an account whose cloud sync is complete, so half-loaded data is not
    // taken for the profile.
    state["profile"] =
        account != nullptr && account->isCloudSyncComplete ? Json::parse(ToJson(account->gameModel)) : Json();
    state["prefs"] = Json::object();
    for (const auto& [key, value] : TheServices().preferences.All()) {
        // Each value keeps its held type, which decides how ReadExpected reads the text compared
        // with it.
        state["prefs"][key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    state["cloud"] = TheServices().cloud.All();

    state["errors"] = world_.log.Lines(LogLevel::Error);
    state["battleEnded"] = BattleState::HasEnded();
    state["fighters"] = world_.Get<BattleState>().Fighters();
    return state;
}

void PrintState(Driver& driver, Arguments& /*arguments*/) { std::cout << ToLine(driver.State()) << std::endl; }

void Expect(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Word("the pointer");
    const std::string comparison = arguments.Word("the comparison");
    const Json state = driver.State();
    const Json::json_pointer pointer(path);
    const bool exists = state.contains(pointer);
    // A missing value reads as null, so `== null` holds both for a null and for a path that does
    // not exist.
    const Json actual = exists ? state.at(pointer) : Json();
    const Json expected = ReadExpected(arguments.Rest(), actual);
    // A misspelt pointer must not pass for a value that differs.
    if (!exists && !expected.is_null()) {
        throw StepError(fmt::format("the state has no {}", path));
    }
    if (!Holds(actual, comparison, expected)) {
        throw StepError(fmt::format("{} is {}, not {} {}", path, ToLine(actual), comparison, ToLine(expected)));
    }
}

} // namespace scrimo::drive
