#pragma once
// Version information of a program file or library: its fixed file
// information, translation and string values ("FileVersion",
// "ProductName" ...), read from the file's version resource. The program
// uses it for its own version text, the About text and the comparison with
// the versions offered by the update server.
#include <QDateTime>
#include <QString>
#include <cstdint>

#include "app/framework/version/version_resource.h"
#include "shared/interface.h"

namespace app {

// A 64-bit version: MS holds major (high 16 bits) and minor, LS release
// (high 16 bits) and build.
struct TLongVersion {
  std::uint32_t MS = 0;
  std::uint32_t LS = 0;
  std::uint64_t All() const { return (std::uint64_t{MS} << 32) | LS; }
  friend bool operator==(const TLongVersion&, const TLongVersion&) = default;
};

enum TVersionLanguage {
  vlArabic = 1025,
  vlBulgarian = 1026,
  vlCatalan = 1027,
  vlTraditionalChinese = 1028,
  vlCzech = 1029,
  vlDanish = 1030,
  vlGerman = 1031,
  vlGreek = 1032,
  vlUSEnglish = 1033,
  vlCastilianSpanish = 1034,
  vlFinnish = 1035,
  vlFrench = 1036,
  vlHebrew = 1037,
  vlHungarian = 1038,
  vlIcelandic = 1039,
  vlItalian = 1040,
  vlJapanese = 1041,
  vlKorean = 1042,
  vlDutch = 1043,
  vlNorwegianBokmel = 1044,
  vlPolish = 1045,
  vlBrazilianPortuguese = 1046,
  vlRhaetoRomanic = 1047,
  vlRomanian = 1048,
  vlRussian = 1049,
  vlCroatoSerbian = 1050,
  vlSlovak = 1051,
  vlAlbanian = 1052,
  vlSwedish = 1053,
  vlThai = 1054,
  vlTurkish = 1055,
  vlUrdu = 1056,
  vlBahasa = 1057,
  vlSimplifiedChinese = 2052,
  vlSwissGerman = 2055,
  vlUKEnglish = 2057,
  vlMexicanSpanish = 2058,
  vlBelgianFrench = 2060,
  vlSwissItalian = 2064,
  vlBelgianDutch = 2067,
  vlNorwegianNynorsk = 2068,
  vlPortuguese = 2070,
  vlSerboCroatian = 2074,
  vlCanadianFrench = 3084,
  vlSwissFrench = 4108,
  vlUnknown = 0
};

enum TVersionCharSet {
  vcsASCII = 0,
  vcsJapan = 932,
  vcsKorea = 949,
  vcsTaiwan = 950,
  vcsUnicode = 1200,
  vcsEasternEuropean = 1250,
  vcsCyrillic = 1251,
  vcsMultilingual = 1252,
  vcsGreek = 1253,
  vcsTurkish = 1254,
  vcsHebrew = 1255,
  vcsArabic = 1256,
  vcsUnknown = -1
};

// The member of the language's identifier (vlUnknown when none has it).
TVersionLanguage VersionLanguageOf(int languageId);
// The member of the code page (vcsUnknown when none has it).
TVersionCharSet VersionCharSetOf(int codePage);

// One interface for every caller: Refresh comes first and GetVerValue last,
// as the version-list query has them; the operations between keep their
// order. It answers only the query of the base interface.
class IVersionInfo : public vaxo::IInterface {
 public:
  virtual void Refresh() = 0;
  virtual QString GetFileName() = 0;
  virtual void SetFileName(const QString& name) = 0;
  // The first translation entry: language in the low 16 bits, code page in
  // the high 16 bits; nullptr when not valid or absent.
  virtual const std::uint32_t* GetTranslation() = 0;
  // nullptr when not valid.
  virtual const TVSFixedFileInfo* GetFixedFileInfo() = 0;
  virtual TLongVersion GetFileLongVersion() = 0;
  virtual TLongVersion GetProductLongVersion() = 0;
  // "041504E2": language, then code page, in upper-case hexadecimal.
  virtual QString GetTranslationText() = 0;
  virtual QString GetComments() = 0;
  virtual QString GetCompanyName() = 0;
  virtual QString GetFileDescription() = 0;
  // The string value, else the file version as "major.minor.release.build".
  virtual QString GetFileVersion() = 0;
  // Major and minor of the file version; 0 when not valid.
  virtual std::uint32_t GetVersionNum() = 0;
  virtual QString GetInternalName() = 0;
  virtual QString GetLegalCopyright() = 0;
  virtual QString GetLegalTrademarks() = 0;
  virtual QString GetOriginalFilename() = 0;
  virtual QString GetProductVersion() = 0;
  virtual QString GetProductName() = 0;
  virtual QString GetSpecialBuild() = 0;
  virtual QString GetPrivateBuild() = 0;
  virtual TVersionLanguage GetVersionLanguage() = 0;
  virtual TVersionCharSet GetVersionCharSet() = 0;
  // The file's last change; a null date-time when the file does not exist.
  virtual QDateTime GetVerFileDate() = 0;
  virtual bool GetValid() = 0;
  // Any string value by name.
  virtual QString GetVerValue(const QString& name) = 0;

 protected:
  ~IVersionInfo() = default;
};

class TVersionInfo : public vaxo::TInterfacedObject<IVersionInfo> {
 public:
  explicit TVersionInfo(const QString& fileName);

  void Refresh() override;
  QString GetFileName() override { return FFileName; }
  void SetFileName(const QString& name) override;
  const std::uint32_t* GetTranslation() override;
  const TVSFixedFileInfo* GetFixedFileInfo() override;
  TLongVersion GetFileLongVersion() override;
  TLongVersion GetProductLongVersion() override;
  QString GetTranslationText() override;
  QString GetComments() override { return GetVerValue(QStringLiteral("Comments")); }
  QString GetCompanyName() override { return GetVerValue(QStringLiteral("CompanyName")); }
  QString GetFileDescription() override { return GetVerValue(QStringLiteral("FileDescription")); }
  QString GetFileVersion() override;
  std::uint32_t GetVersionNum() override;
  QString GetInternalName() override { return GetVerValue(QStringLiteral("InternalName")); }
  QString GetLegalCopyright() override { return GetVerValue(QStringLiteral("LegalCopyright")); }
  QString GetLegalTrademarks() override { return GetVerValue(QStringLiteral("LegalTrademarks")); }
  QString GetOriginalFilename() override { return GetVerValue(QStringLiteral("OriginalFilename")); }
  QString GetProductVersion() override;
  QString GetProductName() override { return GetVerValue(QStringLiteral("ProductName")); }
  QString GetSpecialBuild() override { return GetVerValue(QStringLiteral("SpecialBuild")); }
  QString GetPrivateBuild() override { return GetVerValue(QStringLiteral("PrivateBuild")); }
  TVersionLanguage GetVersionLanguage() override;
  TVersionCharSet GetVersionCharSet() override;
  QDateTime GetVerFileDate() override;
  bool GetValid() override { return FValid; }
  QString GetVerValue(const QString& name) override;

  // The size of the version resource in bytes (0 when the file has none).
  std::uint32_t Size() const { return FSize; }

 private:
  void ReadResource();

  QString FFileName;
  std::uint32_t FSize = 0;
  QByteArray FBuffer;
  bool FValid = false;
  // Parsed once per reading, so that the pointers handed out stay put.
  std::uint32_t FTranslation = 0;
  bool FHasTranslation = false;
  TVSFixedFileInfo FFixed;
};

// The version information of a file; an empty name means the file of the
// module that holds the program (the program runs as a library, also under
// its launcher). Always an object: a missing file gives one that is not
// valid.
vaxo::IPtr<IVersionInfo> GetVersionInfo(const QString& fileName = {});
// The same, but nothing when the name is empty and the module's file is
// unknown, or when the file does not exist.
vaxo::IPtr<IVersionInfo> GetVersionInfoEx(const QString& fileName = {});

// The file of the module that holds the program.
QString ProgramModuleFile();

// The version resource built into the program: its version numbers come
// from the build.
const TVersionResourceData& ProgramVersionData();
QByteArray ProgramVersionResource();

}  // namespace app
