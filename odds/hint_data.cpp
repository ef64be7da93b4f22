// tanvaro-hint-data FILE: works out the dealer's chances the F1 hint needs and writes them to
// FILE, which the build puts beside the program so the game reads them instead of working them
// out on every start.
#include "odds/cHintAdvisor.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tanvaro-hint-data FILE\n");
        return 2;
    }
    cHintAdvisor advisor;
    advisor.prepare();
    std::string error;
    if (!advisor.save(argv[1], error)) {
        std::fprintf(stderr, "tanvaro-hint-data: cannot write %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
