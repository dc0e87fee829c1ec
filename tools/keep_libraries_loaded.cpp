/// Takes the place of the system's function in sanitized programs. Graphics drivers hold tables for as long as they are
/// loaded; once unloaded, these would count as leaks of a nameless library, which no suppression could tell from ours.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
