// The two calculation library files are built from the same sources and are
// loaded into one process; each must answer from its own code and resources.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "shared/module_loader.h"
#include "shared/resource_table.h"
#include "support/elf_exports.h"
#include "support/test_paths.h"

namespace {

using RokFn = std::int32_t (*)();

const std::string kBin = vaxo::testpaths::BinDir();

TEST(LibraryFiles, BothYearsLoadTogetherAndAnswerFromTheirOwnCode) {
  // Spelled in another case than on disk: names are resolved ignoring case.
  vaxo::Module lib2018(kBin + "/vaxocalc2018orvex.so");
  vaxo::Module lib2017(kBin + "/VAXOCALC2017ORVEX_DLA2018.SO");
  ASSERT_TRUE(lib2018.Loaded()) << lib2018.LastError();
  ASSERT_TRUE(lib2017.Loaded()) << lib2017.LastError();

  RokFn rok2018 = nullptr, rok2017 = nullptr;
  ASSERT_TRUE(lib2018.Bind("GetRokPodatkowy", rok2018));
  ASSERT_TRUE(lib2017.Bind("GetRokPodatkowy", rok2017));
  EXPECT_NE(reinterpret_cast<void*>(rok2018), reinterpret_cast<void*>(rok2017));
  EXPECT_EQ(rok2018(), 2018);
  EXPECT_EQ(rok2017(), 2017);

  // Loading in the other order must not change who answers.
  lib2018.Unload();
  ASSERT_TRUE(lib2018.Load(kBin + "/VaxoCalc2018Orvex.so"));
  ASSERT_TRUE(lib2018.Bind("GetRokPodatkowy", rok2018));
  EXPECT_EQ(rok2018(), 2018);
  EXPECT_EQ(rok2017(), 2017);
}

TEST(LibraryFiles, EachLibraryFindsOnlyItsOwnResources) {
  vaxo::Module lib2018(kBin + "/VaxoCalc2018Orvex.so");
  vaxo::Module lib2017(kBin + "/VaxoCalc2017Orvex_dla2018.so");
  ASSERT_TRUE(lib2018.Loaded() && lib2017.Loaded());
  VaxoFindResourceFunc find2018 = nullptr, find2017 = nullptr;
  ASSERT_TRUE(lib2018.Bind("VaxoFindResource", find2018));
  ASSERT_TRUE(lib2017.Bind("VaxoFindResource", find2017));

  const void* data = nullptr;
  std::size_t size = 0;
  ASSERT_EQ(find2018("kodyurzedowskarbowych_v4-0e_xsd", "RCDATA", &data, &size), 1);
  const std::string text(static_cast<const char*>(data), size);
  EXPECT_NE(text.find("xsd:schema"), std::string::npos);
  EXPECT_EQ(find2017("KODYURZEDOWSKARBOWYCH_V4-0E_XSD", "RCDATA", &data, &size), 0);
}

TEST(LibraryFiles, OnlyEntryPointsAreExported) {
  vaxo::Module lib(kBin + "/VaxoCalc2018Orvex.so");
  ASSERT_TRUE(lib.Loaded());
  EXPECT_EQ(lib.Symbol("_ZN4calc12RokPodatkowyEv"), nullptr);
  EXPECT_EQ(lib.Symbol("NoSuchExport"), nullptr);

  // No C++ name at all, not even the standard library's template
  // instantiations: two modules exporting the same weak instantiation would
  // share one copy.
  for (const char* file :
       {"/VaxoCalc2018Orvex.so", "/VaxoCalc2017Orvex_dla2018.so", "/libVaxo2018NG.so"}) {
    // The program's own library is built only with the program.
    if (!std::filesystem::exists(kBin + file)) continue;
    const std::set<std::string> exported = vaxo::testing::ExportedSymbols(kBin + file);
    SCOPED_TRACE(file);
    EXPECT_TRUE(exported.count("VaxoFindResource"));
    for (const std::string& name : exported) EXPECT_NE(name.rfind("_Z", 0), 0u) << name;
  }
  const std::set<std::string> of2018 =
      vaxo::testing::ExportedSymbols(kBin + "/VaxoCalc2018Orvex.so");
  const std::set<std::string> of2017 =
      vaxo::testing::ExportedSymbols(kBin + "/VaxoCalc2017Orvex_dla2018.so");
  EXPECT_TRUE(of2018.count("GetRokPodatkowy") && of2017.count("GetRokPodatkowy"));
  // The saved-return reader is an export of the 2018 library only.
  EXPECT_TRUE(of2018.count("ReadNGFile"));
  EXPECT_FALSE(of2017.count("ReadNGFile"));
}

TEST(LibraryFiles, MissingFileIsReportedNotLoaded) {
  vaxo::Module lib(kBin + "/NoSuchLibrary.so");
  EXPECT_FALSE(lib.Loaded());
  EXPECT_FALSE(lib.LastError().empty());
  void (*fn)() = reinterpret_cast<void (*)()>(1);
  EXPECT_FALSE(lib.Bind("GetRokPodatkowy", fn));
  EXPECT_EQ(fn, nullptr);
}

}  // namespace
