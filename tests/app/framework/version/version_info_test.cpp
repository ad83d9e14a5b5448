// Version information read from files: the program's own version resource,
// blocks written into test files, and files without one.
#include "app/framework/version/version_info.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/qt_text.h"
#include "support/test_paths.h"

namespace app {
namespace {

using testing::Q;

// A file with the block between other bytes, as a module carries it.
QString WriteModuleFile(const QTemporaryDir& dir, const QString& name,
                        const std::vector<std::uint8_t>& block) {
  const QString path = dir.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(37, '\x7F'));
  // A false start: the key without a sound node before it.
  file.write(QByteArray::fromRawData(reinterpret_cast<const char*>(u"VS_VERSION_INFO"), 30));
  file.write(reinterpret_cast<const char*>(block.data()), static_cast<qint64>(block.size()));
  file.write(QByteArray(11, '\0'));
  return path;
}

TVersionResourceData SampleData() {
  TVersionResourceData data;
  data.fixed.dwFileVersionMS = (3u << 16) | 14u;
  data.fixed.dwFileVersionLS = (15u << 16) | 926u;
  data.fixed.dwProductVersionMS = (2u << 16) | 7u;
  data.fixed.dwProductVersionLS = (1u << 16) | 8u;
  data.strings = {{u"CompanyName", u"Przykładowa spółka"}, {u"Comments", u"uwagi"}};
  return data;
}

TEST(VersionInfoTest, TheProgramReportsTheVersionOfItsBuild) {
  const vaxo::IPtr<IVersionInfo> info = GetVersionInfo();
  ASSERT_TRUE(info);
  ASSERT_TRUE(info->GetValid()) << info->GetFileName().toStdString();
  EXPECT_EQ(info->GetFileName(), ProgramModuleFile());
  // The project's version (CMakeLists.txt: 2018.0.0) with build 0.
  EXPECT_EQ(info->GetFileVersion(), Q("2018.0.0.0"));
  EXPECT_EQ(info->GetProductVersion(), Q("2018.0.0.0"));
  EXPECT_EQ(info->GetVersionNum(), 2018u << 16);
  EXPECT_EQ(info->GetFileLongVersion().All(), std::uint64_t{2018} << 48);
  EXPECT_EQ(info->GetProductName(), Q("VAXO2018NG"));
  EXPECT_EQ(info->GetFileDescription(), Q("Vaxo2018 Orvex - Rozliczenia PIT za 2018 rok"));
  EXPECT_EQ(info->GetTranslationText(), Q("041504E2"));
  EXPECT_EQ(info->GetVersionLanguage(), vlPolish);
  EXPECT_EQ(info->GetVersionCharSet(), vcsEasternEuropean);
  EXPECT_TRUE(info->GetVerFileDate().isValid());
  EXPECT_EQ(info->GetVerValue(Q("InternalName")), Q("Vaxo2018NG"));
}

// The page faults of the process so far.
long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

// Saving a set asks for the program's product name once per form. The
// program's file, the size of the whole program, is searched for its block
// once per process: a search maps the file anew and touches its pages up to
// the block, so twenty questions must cost fewer page faults than one
// search.
TEST(VersionInfoTest, TheProgramsFileIsSearchedOncePerProcess) {
  ASSERT_TRUE(GetVersionInfo()->GetValid());
  const long beforeSearch = PageFaults();
  EXPECT_FALSE(ReadVersionResource(ProgramModuleFile()).isEmpty());
  const long search = PageFaults() - beforeSearch;
  ASSERT_GT(search, 20) << "the block lies too near the file's start to tell";

  const long beforeQuestions = PageFaults();
  for (int i = 0; i < 20; ++i) {
    const vaxo::IPtr<IVersionInfo> info = GetVersionInfo();
    EXPECT_EQ(info->GetProductName(), Q("VAXO2018NG"));
    EXPECT_EQ(info->GetFileName(), ProgramModuleFile());
  }
  EXPECT_LT(PageFaults() - beforeQuestions, search);
}

TEST(VersionInfoTest, TheProgramsLibraryFileCarriesTheSameResource) {
  const vaxo::IPtr<IVersionInfo> info =
      GetVersionInfoEx(QString::fromStdString(vaxo::testpaths::BinDir() + "/libVaxo2018NG.so"));
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->GetValid());
  EXPECT_EQ(info->GetFileVersion(), Q("2018.0.0.0"));
  EXPECT_EQ(info->GetOriginalFilename(), Q("libVaxo2018NG.so"));
}

TEST(VersionInfoTest, StringValuesAndNumbersOfAWrittenBlock) {
  QTemporaryDir dir;
  const QString path = WriteModuleFile(dir, Q("a.so"), WriteVersionResource(SampleData()));
  const vaxo::IPtr<IVersionInfo> info = GetVersionInfo(path);
  ASSERT_TRUE(info->GetValid());
  EXPECT_EQ(info->GetCompanyName(), Q("Przykładowa spółka"));
  EXPECT_EQ(info->GetComments(), Q("uwagi"));
  EXPECT_EQ(info->GetLegalCopyright(), Q(""));
  // No "FileVersion" string: the fixed information's numbers, joined by dots.
  EXPECT_EQ(info->GetFileVersion(), Q("3.14.15.926"));
  EXPECT_EQ(info->GetProductVersion(), Q("2.7.1.8"));
  EXPECT_EQ(info->GetVersionNum(), (3u << 16) | 14u);
  const TLongVersion expected{(3u << 16) | 14u, (15u << 16) | 926u};
  EXPECT_EQ(info->GetFileLongVersion(), expected);
  ASSERT_NE(info->GetFixedFileInfo(), nullptr);
  EXPECT_EQ(info->GetFixedFileInfo()->dwSignature, 0xFEEF04BDu);
  ASSERT_NE(info->GetTranslation(), nullptr);
  // Language 1045 (0x0415) low, code page 1250 (0x04E2) high.
  EXPECT_EQ(*info->GetTranslation(), 0x04E20415u);
  EXPECT_EQ(info->GetTranslationText(), Q("041504E2"));
  EXPECT_EQ(info->GetVersionLanguage(), vlPolish);
  EXPECT_EQ(info->GetVersionCharSet(), vcsEasternEuropean);
}

TEST(VersionInfoTest, TranslationsMapToTheirMembersOrUnknown) {
  const struct {
    std::uint16_t language;
    std::uint16_t codePage;
    const char* text;
    TVersionLanguage vl;
    TVersionCharSet vcs;
  } cases[] = {
      {1033, 1252, "040904E4", vlUSEnglish, vcsMultilingual},
      {4108, 1200, "100C04B0", vlSwissFrench, vcsUnicode},
      {1045, 0, "04150000", vlPolish, vcsASCII},
      {1234, 437, "04D201B5", vlUnknown, vcsUnknown},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    TVersionResourceData data = SampleData();
    data.language = c.language;
    data.codePage = c.codePage;
    const vaxo::IPtr<IVersionInfo> info =
        GetVersionInfo(WriteModuleFile(dir, Q(c.text), WriteVersionResource(data)));
    EXPECT_EQ(info->GetTranslationText(), Q(c.text));
    EXPECT_EQ(info->GetVersionLanguage(), c.vl) << c.text;
    EXPECT_EQ(info->GetVersionCharSet(), c.vcs) << c.text;
    // The string table of the translation is the one read.
    EXPECT_EQ(info->GetComments(), Q("uwagi")) << c.text;
  }
}

TEST(VersionInfoTest, ABlockWithoutTranslationHasNoStringsNorLanguage) {
  QTemporaryDir dir;
  TVersionResourceData data = SampleData();
  data.hasTranslation = false;
  const vaxo::IPtr<IVersionInfo> info =
      GetVersionInfo(WriteModuleFile(dir, Q("b.so"), WriteVersionResource(data)));
  ASSERT_TRUE(info->GetValid());
  EXPECT_EQ(info->GetTranslation(), nullptr);
  EXPECT_EQ(info->GetTranslationText(), Q(""));
  EXPECT_EQ(info->GetVersionLanguage(), vlUnknown);
  EXPECT_EQ(info->GetVersionCharSet(), vcsUnknown);
  EXPECT_EQ(info->GetCompanyName(), Q(""));
  EXPECT_EQ(info->GetFileVersion(), Q("3.14.15.926"));
}

TEST(VersionInfoTest, MissingFilesAndFilesWithoutAResource) {
  QTemporaryDir dir;
  const QString missing = dir.filePath(Q("brak.so"));
  EXPECT_FALSE(GetVersionInfoEx(missing));
  const vaxo::IPtr<IVersionInfo> info = GetVersionInfo(missing);
  ASSERT_TRUE(info);
  EXPECT_FALSE(info->GetValid());
  EXPECT_EQ(info->GetFileVersion(), Q(""));
  EXPECT_EQ(info->GetProductName(), Q(""));
  EXPECT_EQ(info->GetVersionNum(), 0u);
  EXPECT_EQ(info->GetFileLongVersion().All(), 0u);
  EXPECT_EQ(info->GetFixedFileInfo(), nullptr);
  EXPECT_EQ(info->GetVersionLanguage(), vlUnknown);
  EXPECT_EQ(info->GetVersionCharSet(), vcsUnknown);
  EXPECT_FALSE(info->GetVerFileDate().isValid());

  // A damaged block (cut short) is no resource either; the file's date is.
  std::vector<std::uint8_t> block = WriteVersionResource(SampleData());
  block.resize(block.size() / 2);
  const QString cut = WriteModuleFile(dir, Q("cut.so"), block);
  const vaxo::IPtr<IVersionInfo> damaged = GetVersionInfoEx(cut);
  ASSERT_TRUE(damaged);
  EXPECT_FALSE(damaged->GetValid());
  EXPECT_TRUE(damaged->GetVerFileDate().isValid());

  // Another name reads the other file's resource.
  damaged->SetFileName(WriteModuleFile(dir, Q("c.so"), WriteVersionResource(SampleData())));
  EXPECT_TRUE(damaged->GetValid());
  EXPECT_EQ(damaged->GetProductVersion(), Q("2.7.1.8"));
}

TEST(VersionInfoTest, TheBlockHasTheWindowsLayout) {
  // Key, lengths and the fixed information's signature where a Windows
  // reader looks for them.
  const QByteArray block = ProgramVersionResource();
  ASSERT_GE(block.size(), 92);
  const auto word = [&](int at) {
    return static_cast<int>(static_cast<std::uint8_t>(block[at]) |
                            (static_cast<std::uint8_t>(block[at + 1]) << 8));
  };
  EXPECT_EQ(word(0), block.size());
  EXPECT_EQ(word(2), 52);  // sizeof(VS_FIXEDFILEINFO)
  EXPECT_EQ(word(4), 0);
  EXPECT_EQ(block.mid(6, 32),
            QByteArray::fromRawData(reinterpret_cast<const char*>(u"VS_VERSION_INFO"), 32));
  // 6 + 32 = 38, padded to 40.
  EXPECT_EQ(block.mid(40, 4), QByteArray("\xBD\x04\xEF\xFE", 4));
  EXPECT_EQ(QueryVersionString(block, Q("\\stringfileinfo\\041504e2\\companyname")), Q("Orvex"));
  EXPECT_FALSE(QueryVersionValue(block, Q("\\StringFileInfo\\040904E4\\CompanyName")));
}

}  // namespace
}  // namespace app
