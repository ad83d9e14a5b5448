#pragma once

#include <string>

// Where this build put the program, its libraries and the generated forms.
// The paths live in one small source file written at configure time, not in
// the compile flags, so that every checkout compiles the tests alike and the
// compiler cache serves them all.
namespace vaxo::testpaths {

std::string BinDir();      // the program's folder: libraries, launcher, tools
std::string StandInDir();  // stand-ins of outside components, for the tests only
std::string SourceDir();   // the checkout the tests were built from
std::string FormsDir();    // the generated form resources (program tests only)
std::string FormGen();     // the form-resources tool (program tests only)

}  // namespace vaxo::testpaths
