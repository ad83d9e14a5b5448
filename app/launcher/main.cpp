// The program file itself: everything lives in libVaxo2018NG.so.
#include "app/windows/program_main.h"

int main(int argc, char** argv) { return VaxoNGMain(argc, argv); }
