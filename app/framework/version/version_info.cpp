/*
 * Builds the program's own version resource at compile time, so that it lies in the module's file,
 * and reads the resource of any module. Each reading takes the block through ReadVersionResource,
 * keeps its bytes, and unpacks the fixed file information and the first translation entry. String
 * values are looked up in the kept bytes on demand, in the table that the translation names.
 * Readers of the program's own module share one block per process.
 */
#include "app/framework/version/version_info.h"

#include <dlfcn.h>

#include <QFileInfo>
#include <array>

#include "app/framework/version/program_version_numbers.h"

namespace app {
namespace {

// Each version double word packs two 16-bit numbers: 2.5 becomes 0x00020005, and a minor above
// 65535 would spill into the major. The language and code page also form the string table's key,
// 041504E2.
constexpr TVersionResourceData MakeProgramVersionData() {
  TVersionResourceData data;
  data.fixed.dwFileVersionMS = (VAXO_VERSION_MAJOR << 16) | VAXO_VERSION_MINOR;
  data.fixed.dwFileVersionLS = (VAXO_VERSION_RELEASE << 16) | VAXO_VERSION_BUILD;
  data.fixed.dwProductVersionMS = data.fixed.dwFileVersionMS;
  data.fixed.dwProductVersionLS = data.fixed.dwFileVersionLS;
  data.language = vlPolish;
  data.codePage = vcsEasternEuropean;
  data.strings = {
      {u"CompanyName", u"Orvex"},
      {u"FileDescription", u"Vaxo2018 Orvex - Rozliczenia PIT za 2018 rok"},
      {u"FileVersion", VAXO_VERSION_TEXT},
      {u"InternalName", u"Vaxo2018NG"},
      {u"OriginalFilename", u"libVaxo2018NG.so"},
      {u"ProductName", u"VAXO2018NG"},
      {u"ProductVersion", VAXO_VERSION_TEXT},
  };
  return data;
}

// A vector filled during constant evaluation cannot outlive it, so this evaluation yields just the
// size, and MakeProgramBlock runs the writer again to copy the bytes into an array of that size.
constexpr std::size_t kProgramBlockSize = WriteVersionResource(MakeProgramVersionData()).size();

constexpr std::array<std::uint8_t, kProgramBlockSize> MakeProgramBlock() {
  std::array<std::uint8_t, kProgramBlockSize> block{};
  const std::vector<std::uint8_t> bytes = WriteVersionResource(MakeProgramVersionData());
  for (std::size_t i = 0; i < kProgramBlockSize; ++i) block[i] = bytes[i];
  return block;
}

// The program's version resource, kept in the module's file so that the
// file can be read for it like any other module.
[[gnu::used]] alignas(
    4) constexpr std::array<std::uint8_t, kProgramBlockSize> kProgramVersionBlock =
    MakeProgramBlock();

QString VersionText(const TLongVersion& v) {
  return QStringLiteral("%1.%2.%3.%4")
      .arg(v.MS >> 16)
      .arg(v.MS & 0xFFFF)
      .arg(v.LS >> 16)
      .arg(v.LS & 0xFFFF);
}

// The program's own module does not change under the running program, and
// saving a set asks for its product name once per form: its file, which is
// the size of the whole program, is searched once per process.
const QByteArray& ProgramModuleVersionBlock() {
  static const QByteArray block = ReadVersionResource(ProgramModuleFile());
  return block;
}

// The lowest byte comes first, so the bytes 15 04 E2 04 give 0x04E20415. The unsigned cast keeps a
// char of 0x80 or more from being sign-extended. The caller makes sure that four bytes are present
// from `at`.
std::uint32_t ReadLittle32(const QByteArray& bytes, qsizetype at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return v;
}

}  // namespace

// A number matches only if its enumerator is in this list, so a new enumerator must be added here
// too, or it is reported as vlUnknown.
TVersionLanguage VersionLanguageOf(int languageId) {
  static constexpr TVersionLanguage kAll[] = {vlArabic,
                                              vlBulgarian,
                                              vlCatalan,
                                              vlTraditionalChinese,
                                              vlCzech,
                                              vlDanish,
                                              vlGerman,
                                              vlGreek,
                                              vlUSEnglish,
                                              vlCastilianSpanish,
                                              vlFinnish,
                                              vlFrench,
                                              vlHebrew,
                                              vlHungarian,
                                              vlIcelandic,
                                              vlItalian,
                                              vlJapanese,
                                              vlKorean,
                                              vlDutch,
                                              vlNorwegianBokmel,
                                              vlPolish,
                                              vlBrazilianPortuguese,
                                              vlRhaetoRomanic,
                                              vlRomanian,
                                              vlRussian,
                                              vlCroatoSerbian,
                                              vlSlovak,
                                              vlAlbanian,
                                              vlSwedish,
                                              vlThai,
                                              vlTurkish,
                                              vlUrdu,
                                              vlBahasa,
                                              vlSimplifiedChinese,
                                              vlSwissGerman,
                                              vlUKEnglish,
                                              vlMexicanSpanish,
                                              vlBelgianFrench,
                                              vlSwissItalian,
                                              vlBelgianDutch,
                                              vlNorwegianNynorsk,
                                              vlPortuguese,
                                              vlSerboCroatian,
                                              vlCanadianFrench,
                                              vlSwissFrench};
  for (TVersionLanguage l : kAll)
    if (static_cast<int>(l) == languageId) return l;
  return vlUnknown;
}

TVersionCharSet VersionCharSetOf(int codePage) {
  static constexpr TVersionCharSet kAll[] = {
      vcsASCII,    vcsJapan,        vcsKorea, vcsTaiwan,  vcsUnicode, vcsEasternEuropean,
      vcsCyrillic, vcsMultilingual, vcsGreek, vcsTurkish, vcsHebrew,  vcsArabic};
  for (TVersionCharSet c : kAll)
    if (static_cast<int>(c) == codePage) return c;
  return vcsUnknown;
}

TVersionInfo::TVersionInfo(const QString& fileName) : FFileName(fileName) { ReadResource(); }

// Everything is reset before the file is read, so an early return leaves nothing of a previous
// file or reading behind.
void TVersionInfo::ReadResource() {
  FValid = false;
  FBuffer.clear();
  FHasTranslation = false;
  FTranslation = 0;
  FFixed = TVSFixedFileInfo{};
  FSize = 0;
  // The shared block is used when the name equals the module's absolute path exactly; another
  // spelling of it is read from disk. Refresh on that path gets the kept block again. The empty
  // check matters because ProgramModuleFile is empty when the module cannot be found.
  const QByteArray block = !FFileName.isEmpty() && FFileName == ProgramModuleFile()
                               ? ProgramModuleVersionBlock()
                               : ReadVersionResource(FFileName);
  FSize = static_cast<std::uint32_t>(block.size());
  if (FSize == 0) return;
  FBuffer = block;
  FValid = IsVersionResource(FBuffer);
  if (!FValid) return;
  // The path "\" has no parts and so names the root node. A root without a value is still valid:
  // FFixed then keeps its defaults, and the versions read as 0.0.0.0.
  if (const auto fixed = QueryVersionValue(FBuffer, QStringLiteral("\\"));
      fixed && fixed->size() == static_cast<qsizetype>(kFixedFileInfoSize)) {
    // The pointers must stand in the order of the double words in the block: entry i is read from
    // byte 4 * i, and 13 entries make up the 52 bytes checked above.
    std::uint32_t* fields[] = {
        &FFixed.dwSignature,     &FFixed.dwStrucVersion,     &FFixed.dwFileVersionMS,
        &FFixed.dwFileVersionLS, &FFixed.dwProductVersionMS, &FFixed.dwProductVersionLS,
        &FFixed.dwFileFlagsMask, &FFixed.dwFileFlags,        &FFixed.dwFileOS,
        &FFixed.dwFileType,      &FFixed.dwFileSubtype,      &FFixed.dwFileDateMS,
        &FFixed.dwFileDateLS};
    for (qsizetype i = 0; i < 13; ++i) *fields[i] = ReadLittle32(*fixed, i * 4);
  }
  if (const auto translation =
          QueryVersionValue(FBuffer, QStringLiteral("\\VarFileInfo\\Translation"));
      translation && translation->size() >= 4) {
    FTranslation = ReadLittle32(*translation, 0);
    FHasTranslation = true;
  }
}

void TVersionInfo::Refresh() { ReadResource(); }

void TVersionInfo::SetFileName(const QString& name) {
  FFileName = name;
  ReadResource();
}

// The pointer leads into this object: it must not outlive it, and Refresh or SetFileName changes
// the value behind it.
const std::uint32_t* TVersionInfo::GetTranslation() {
  return FValid && FHasTranslation ? &FTranslation : nullptr;
}

const TVSFixedFileInfo* TVersionInfo::GetFixedFileInfo() { return FValid ? &FFixed : nullptr; }

TLongVersion TVersionInfo::GetFileLongVersion() {
  if (!FValid) return {};
  return {FFixed.dwFileVersionMS, FFixed.dwFileVersionLS};
}

TLongVersion TVersionInfo::GetProductLongVersion() {
  if (!FValid) return {};
  return {FFixed.dwProductVersionMS, FFixed.dwProductVersionLS};
}

// The language, in the low half, is printed first, so 0x04E20415 becomes "041504E2". Each half is
// padded to four digits because the text must equal the string table's key.
QString TVersionInfo::GetTranslationText() {
  const std::uint32_t* translation = GetTranslation();
  if (translation == nullptr) return {};
  const std::uint32_t language = *translation & 0xFFFF;
  const std::uint32_t codePage = *translation >> 16;
  return QStringLiteral("%1%2")
      .arg(language, 4, 16, QChar(u'0'))
      .arg(codePage, 4, 16, QChar(u'0'))
      .toUpper();
}

// One string table is searched, the one named by the translation. With no translation the empty
// path part is skipped, and the name is sought among the tables themselves instead of inside one.
// Absent and empty values both give empty text.
QString TVersionInfo::GetVerValue(const QString& name) {
  if (!FValid) return {};
  const QString path = QStringLiteral("\\StringFileInfo\\") + GetTranslationText() + u'\\' + name;
  return QueryVersionString(FBuffer, path).value_or(QString());
}

QString TVersionInfo::GetFileVersion() {
  QString text = GetVerValue(QStringLiteral("FileVersion"));
  if (text.isEmpty() && FValid) text = VersionText(GetFileLongVersion());
  return text;
}

QString TVersionInfo::GetProductVersion() {
  QString text = GetVerValue(QStringLiteral("ProductVersion"));
  if (text.isEmpty() && FValid) text = VersionText(GetProductLongVersion());
  return text;
}

std::uint32_t TVersionInfo::GetVersionNum() { return FValid ? FFixed.dwFileVersionMS : 0; }

TVersionLanguage TVersionInfo::GetVersionLanguage() {
  const std::uint32_t* translation = GetTranslation();
  return translation ? VersionLanguageOf(static_cast<int>(*translation & 0xFFFF)) : vlUnknown;
}

TVersionCharSet TVersionInfo::GetVersionCharSet() {
  const std::uint32_t* translation = GetTranslation();
  return translation ? VersionCharSetOf(static_cast<int>(*translation >> 16)) : vcsUnknown;
}

// The file system is asked at each call, so the date does not depend on a valid resource and can
// be newer than the values read.
QDateTime TVersionInfo::GetVerFileDate() {
  const QFileInfo info(FFileName);
  if (FFileName.isEmpty() || !info.exists()) return {};
  return info.lastModified();
}

QString ProgramModuleFile() {
  static const QString file = [] {
    // dladdr finds the module that contains a given address. Passing a function of this library
    // yields the library's file, not that of the launcher.
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&ProgramModuleFile), &info) == 0 ||
        info.dli_fname == nullptr)
      return QString();
    // A relative name is resolved against the working directory of the first call; the static
    // keeps that result if the directory changes later.
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
  }();
  return file;
}

vaxo::IPtr<IVersionInfo> GetVersionInfo(const QString& fileName) {
  QString name = fileName;
  if (name.isEmpty()) name = ProgramModuleFile();
  return vaxo::IPtr<IVersionInfo>(new TVersionInfo(name));
}

vaxo::IPtr<IVersionInfo> GetVersionInfoEx(const QString& fileName) {
  QString name = fileName;
  if (name.isEmpty()) name = ProgramModuleFile();
  // isFile also refuses a directory. An existing file without a version resource still gives an
  // object, whose GetValid is false.
  if (name.isEmpty() || !QFileInfo(name).isFile()) return {};
  return vaxo::IPtr<IVersionInfo>(new TVersionInfo(name));
}

const TVersionResourceData& ProgramVersionData() {
  static const TVersionResourceData data = MakeProgramVersionData();
  return data;
}

// The bytes are copied from the array in memory, so no file is read.
QByteArray ProgramVersionResource() {
  return QByteArray(reinterpret_cast<const char*>(kProgramVersionBlock.data()),
                    static_cast<qsizetype>(kProgramVersionBlock.size()));
}

}  // namespace app
