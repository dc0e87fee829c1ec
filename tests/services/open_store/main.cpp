// Opens a store as a game starts, and ends as a game that is closed: for tests that kill it at chosen moments.

#include "services/storage/store.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) try {
    if (argc != 2) {
        std::cerr << "usage: open_store FILE\n";
        return 2;
    }
    scrimo::Store store(argv[1]);
    store.AllowCopy(true);
    store.EndFrame();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "open_store: " << error.what() << '\n';
    return 1;
}
