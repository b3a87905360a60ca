// rdx450: the configuration and supervision tool. The whole run is in
// shell/app.cpp, so that a harness can run the same start-up.
#include "shell/app.h"

int main(int argc, char **argv) { return rdx::runProgram(argc, argv); }
