/*
 * Packs a content directory into an output directory, and reports a wrong argument count or an
 * exception on stderr with a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "sandbox/pack/Packer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: arpg-pack CONTENT_DIR OUT_DIR\n";
        return EXIT_FAILURE;
    }
    try {
        pack::PackContent(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
