// Writes the seed corpora of the readers' fuzz targets with the program's own
// writers (the INI classes, the registry, the exchange exporter, the layout
// writer, the form document's data writer), into fuzz/corpus/<target>:
//   fuzz_seeds <fuzz/corpus folder>
// Inputs the program only reads (the update server's list, the e-filing
// receipts) are put together in the form their producers use. Each file
// starts with the option byte its target reads first, where it has one.
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/framework/help/hta_file.h"
#include "app/framework/ini/fast_mem_ini_file.h"
#include "app/framework/ini/form_set_exchange.h"
#include "app/framework/ini/ini_file.h"
#include "app/framework/util/resources/zlib_data.h"
#include "app/framework/util/text/code_page.h"
#include "app/layout/core/classes_register.h"
#include "app/layout/core/plexo2_basic.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/last_year_library.h"
#include "shared/document_container.h"
#include "shared/registry.h"
#include "shared/string_list.h"

namespace {

// Builds sample inputs from fixed values, mostly by running the program's writers in a scratch
// folder or in memory, and stores each one as gRoot/<target>/<name>. main sets gRoot before the
// first generator runs, and the generators hand their finished bytes to Seed, the one function
// that writes into the corpus. They run one after another in a single process, so the registry
// folder and the loaded libraries are state they share. SavedReturnSeeds also reads a file that
// must already be in the corpus. A failed read or write ends the run with code 1 and leaves the
// seeds written so far.
QString gRoot;

// Opening for writing truncates, so a second run replaces a seed of the same name. Names must
// therefore differ within one target, or the later seed takes the place of the earlier.
void Seed(const char* target, const char* name, const QByteArray& bytes) {
  const QString folder = gRoot + u'/' + QString::fromUtf8(target);
  QDir().mkpath(folder);
  QFile file(folder + u'/' + QString::fromUtf8(name));
  // Comparing with the full size catches both the -1 of a failed write and a short one. A folder
  // that mkpath could not make shows up here as a failed open.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s/%s\n", target, name);
    std::exit(1);
  }
}

// Uses the constructor of count and character, so an option byte of zero is kept: 0 before "ab"
// gives the three bytes 00 61 62.
QByteArray WithByte(char first, const QByteArray& rest) { return QByteArray(1, first) + rest; }

// Exits when the file cannot be opened, so a writer that left no file does not turn into an empty
// seed.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) std::exit(1);
  return file.readAll();
}

// The separator stands between lines only, with none after the last: "a" and "b" with 0x01 give
// the bytes 61 01 62. The callers pass ASCII separators, which stay one byte in UTF-8.
QByteArray Utf8(const QStringList& lines, char separator) {
  return lines.join(QChar::fromLatin1(separator)).toUtf8();
}

// ---- the INI classes ----

void IniSeeds(const QString& dir) {
  const QString path = dir + QStringLiteral("/ustawienia.ini");
  {
    app::TIniFile ini(path, 0);
    ini.WriteString(QStringLiteral("Ogólne"), QStringLiteral("Folder"),
                    QStringLiteral("/home/jan/Zeznania 2018"));
    ini.WriteInteger(QStringLiteral("Ogólne"), QStringLiteral("Okno"), 3);
    ini.WriteBool(QStringLiteral("Ogólne"), QStringLiteral("Pełny ekran"), true);
    ini.WriteFloat(QStringLiteral("Kwoty"), QStringLiteral("Ulga"), 2, 1112.25L);
    ini.WriteFloat(QStringLiteral("Kwoty"), QStringLiteral("Mała"), -3, 0.0025L);
    ini.WriteString(QStringLiteral("Ostatnie"), QStringLiteral("Plik1"),
                    QStringLiteral("Zażółć gęślą jaźń.vaxo"));
    // One value made of an integer, a flag, a character outside ASCII, a real number and a text
    // that has a comma and spaces in it.
    ini.WriteRecord(QStringLiteral("Ostatnie"), QStringLiteral("Rekord"),
                    {7, true, QChar(u'ż'), 12.5L, QStringLiteral("Łódź, ul. Piotrkowska 1")});
    // The values have to be on disk before ReadAll opens the same path below.
    ini.Flush();
  }
  const QByteArray bytes = ReadAll(path);
  // This seed and the next differ in the first byte alone, so the target meets the same text under
  // two settings.
  Seed("ini_file_fuzz", "ustawienia", WithByte(0, bytes));
  Seed("ini_file_fuzz", "ustawienia-zmiany", WithByte(1, bytes));
  // Three operations (a write, a rename, an erasure), then the text.
  const QByteArray operations("\x03\x00\x01\x03\x03\x01\x03\x02\x05\x00", 10);
  // The file's ANSI bytes are decoded and stored again as UTF-8, unlike the raw bytes of the seeds
  // above. The operations array needs its explicit length of 10, as it has zero bytes and would
  // otherwise end after its first byte.
  Seed("ini_register_fuzz", "ustawienia", operations + app::AnsiToString(bytes).toUtf8());
  const QStringList lines = app::AnsiToString(bytes).split(QStringLiteral("\r\n"));
  // Takes the first three lines of the file, and the next seed the three after them. mid() gives
  // fewer when the list is shorter, so changing what is written above also changes what these two
  // seeds contain.
  Seed("ini_text_fuzz", "wiersze", Utf8(lines.mid(0, 3), '\x01'));
  Seed("ini_text_fuzz", "klucze", Utf8(lines.mid(3, 3), '\x01'));

  // The name serves twice, in the scratch file's name and in the seed's, so it must be unique in
  // this table.
  const struct {
    app::TIniEncoding encoding;
    const char* name;
  } encodings[] = {{app::TIniEncoding::Ansi, "cp1250"},
                   {app::TIniEncoding::Utf8, "utf8"},
                   {app::TIniEncoding::Utf16LE, "utf16le"}};
  for (const auto& e : encodings) {
    const QString fast = dir + QStringLiteral("/szybki-") + QString::fromUtf8(e.name);
    {
      // Each encoding has a scratch file of its own, so no pass starts from a file left by another
      // encoding.
      app::TFastMemIniFile ini(fast, e.encoding);
      ini.WriteString(QStringLiteral("Podatnik"), QStringLiteral("Nazwisko"),
                      QStringLiteral("Wróblewska-Żak"));
      ini.WriteInteger(QStringLiteral("Podatnik"), QStringLiteral("Urząd"), 1471);
      ini.WriteFloat(QStringLiteral("Kwoty"), QStringLiteral("Przychód"), 85528.0);
      ini.WriteBool(QStringLiteral("Kwoty"), QStringLiteral("Wspólnie"), true);
      ini.WriteDateTime(QStringLiteral("Zapis"), QStringLiteral("Kiedy"),
                        QDateTime(QDate(2019, 4, 30), QTime(23, 59, 58)));
      ini.WriteDate(QStringLiteral("Zapis"), QStringLiteral("Dzień"), QDate(2019, 2, 28));
      // Must come before the ReadAll calls below, which take the bytes from the file and not from
      // the object.
      ini.UpdateFile();
    }
    // The encoding found from the file (0), and with a change written (8).
    Seed("fast_mem_ini_fuzz", e.name, WithByte(0, ReadAll(fast)));
    Seed("fast_mem_ini_fuzz", (std::string(e.name) + "-zmiana").c_str(),
         WithByte(8, ReadAll(fast)));
  }
}

// ---- the registry ----

void RegistrySeeds(const QString& dir) {
  // Points the registry at the scratch folder, so the keys written here do not land in the hive of
  // the user who runs the tool. It has to come before the hive is opened.
  vaxo::SetRegistryFolder(dir.toStdString());
  {
    vaxo::Registry hive(vaxo::RegistryHive::CurrentUser);
    hive.WriteString("Software\\OrvexPI\\Vaxo2018", "Folder", "/home/jan/Zeznania 2018");
    hive.WriteInteger("Software\\OrvexPI\\Vaxo2018", "Okno", -3);
    // The value has an equals sign and letters outside ASCII, and the next one is empty, so the
    // hive has texts a line reader could cut or lose.
    hive.WriteString("Software\\OrvexPI\\Vaxo2018\\Ostatnie", "Plik1", "Zażółć gęślą jaźń=1.vaxo");
    hive.WriteString("Software\\OrvexPI\\Vaxo2018\\Ostatnie", "Pusty", "");
    // A key without values or subkeys, which a walk over values alone would never show.
    hive.CreateKey("Software\\OrvexPI\\Vaxo2017");
    if (!hive.Flush()) std::exit(1);
  }
  // RegistryHiveFile is asked while the scratch folder is still set, so this must stay ahead of
  // the next SetRegistryFolder call.
  Seed("registry_fuzz", "hive",
       ReadAll(QString::fromStdString(vaxo::RegistryHiveFile(vaxo::RegistryHive::CurrentUser))));
  vaxo::SetRegistryFolder(std::string());
}

// ---- a form document: the exchange file and the saved return ----

// A small form definition with a text, an amount and a date field.
const char kDefinition[] =
    "[OPIS]\nSYMBOL=PIT37_25\n[ZESTAW]\nA_PITO=PITO\n[PARAM]\nFORMATDATY=dd-mm-yyyy\n"
    "[KARTKA]\nNRSTR=1\nSZER=1900\nWYS=2700\n"
    "[POLE]\nNRP=10\nNRTX=-A.1\nTYPPOLA=1\nWYR=2\nTYPDAN=2\nMAXZNAKOW=8\n"
    "[POLE]\nNRP=11\nTYPPOLA=4\nSKLADDATY=6\nDLROKU=2\nCZYROWNO=1\nGRKRATKI=2\nMAXZNAKOW=6\n"
    "[POLE]\nNRP=12\nTYPPOLA=1\nTYPDAN=1\nMAXZNAKOW=40\n";

// One document feeds both targets: it is built from kDefinition, filled once, exported twice as an
// exchange file and then saved as a return. A change to the definition or the values therefore
// changes the seeds of both.
void FormSeeds() {
  app::TFormulData doc;
  doc.LoadProject(QString::fromUtf8(kDefinition).split(u'\n'), app::fft_QRD, 1);
  const char* values[] = {"12345,67", "30-04-2019", "Wróblewska-Żak, Łódź"};
  // Values go to fields by position in the list, not by NRP, so their order must follow the
  // definition: amount, date, text. The count is tested as well, so a shorter definition leaves
  // the last values unused.
  for (int i = 0; i < doc.FieldList().Count() && i < 3; ++i)
    doc.FieldList().GetFormulField(i)->SetValue(QString::fromUtf8(values[i]));
  // The flag sets both of the exporter's switches and the option byte together: false gives byte
  // 0, true gives byte 3. The target thus reads each text with the option that goes with it.
  for (const bool sys : {false, true}) {
    QStringList text;
    if (app::ExportZestawyStd(&doc, &text, sys, sys) != 1) std::exit(1);
    Seed("form_set_exchange_fuzz", sys ? "zestaw-systemowy" : "zestaw",
         WithByte(sys ? 3 : 0, Utf8(text, '\n')));
  }
  QStringList lines;
  doc.DataSave(&lines, true, true, false, true);
  // One form, and the form after an extra block of the document window.
  Seed("saved_return_fuzz", "formularz", WithByte(1, Utf8(lines, '\n')));
  // Bit 0 of the first byte is clear, so the target stores these blocks uncompressed. The other
  // two saved_return_fuzz seeds set it and are compressed.
  Seed("saved_return_fuzz", "blok-i-formularz",
       WithByte(0, QByteArray("#\x01\x02\x03\x01") + Utf8(lines, '\n')));
  // A main form with an annex joined to it by its id.
  const QByteArray main =
      "[Files]\nProjectSymbol=pit37_25\n[PARAM]\nID=abc1\nUSC=Zeznanie roczne – podatnik\n"
      "[FormulData]\n1=Kowalski\n65535=2\n";
  // MDID1=abc1 repeats the ID of the main form, and that match is the join. Changing one id
  // without the other would leave two unrelated forms.
  const QByteArray annex =
      "[Files]\nProjectSymbol=pito_19\n[PARAM]\nID=ord1\nMDID1=abc1\nalias=pito_1\n"
      "[FormulData]\n12=5\n25=12.5000,as=10+2.5\n";
  // The 0x01 makes two blocks of this, with the annex first, so the reader meets the reference
  // before the form it names.
  Seed("saved_return_fuzz", "zalacznik", WithByte(1, annex + '\x01' + main));
}

// ---- the layout writer ----

void LayoutSeeds() {
  const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  const QString design = QStringLiteral(
      "<GRAPH>"
      "<PD ID=\"1\"><M>1000,1000,1000,1000</M><MDM>21300,0,0,0</MDM><CLX>2</CLX>"
      "<R>0,0,21000,29700</R><RA>900</RA><RADM>0</RADM>"
      "<PN ID=\"2\"><C>255</C><W>20</W><S>3</S></PN>"
      "<BR ID=\"3\"><C>255</C><S>3</S></BR>"
      "<RC ID=\"5\"><R>100,100,2000,600</R></RC>"
      "<FN ID=\"4\"><C>0</C><N>Arial</N><S>B,I</S><W>700</W><CS>238</CS></FN>"
      "<LY ID=\"9\"><S>dt</S><CP>Dane</CP></LY>"
      "<LL ID=\"6\"><R>100,700,5000,1200</R><TX>Zeznanie – część A</TX><AE>0</AE></LL>"
      "</PD>"
      "<FIELDSDEF><SF ID=\"7\"><S>P_1</S><GID>64,66,68</GID><NE>True</NE><ML>11</ML></SF>"
      "<FF ID=\"8\"><S>P_2</S><R>0.01</R><RT>2</RT></FF></FIELDSDEF>"
      "</GRAPH>");
  // The classes in the order the target numbers them.
  int index = 0;
  // index runs on across the three registers and is not reset, so the order of this list is part
  // of the numbering.
  for (app::TPlexo2KeyRegister which :
       {app::TPlexo2KeyRegister::Documents, app::TPlexo2KeyRegister::Graphics,
        app::TPlexo2KeyRegister::Data}) {
    const app::TPlexo2ClassesRegister& r = app::KeyRegister(which);
    for (const app::TRegisteredClasses& c : r.RegisteredClassesList()) {
      // A class without key names is passed over without raising index. If the second of three
      // classes had none, the third would get number 1, not 2.
      if (c.KeyNames.isEmpty()) continue;
      const QString key = c.KeyNames.front();
      // Only this class gives seeds. The others are walked through just to keep index right.
      if (key.compare(QStringLiteral("GRAPHICS"), Qt::CaseInsensitive) == 0) {
        app::TPlexo2Ref<app::TPlexo2Basic> object(r.CreateByKeyName(key));
        // The design is loaded and then saved again, so the seed is in the writer's own form and
        // not in the hand-written one above. A design that no longer loads ends the run instead of
        // giving a useless seed.
        if (!object->LoadFromStrings(
                {declaration + QStringLiteral("<root>") + design + QStringLiteral("</root>")}))
          std::exit(1);
        QStringList written;
        object->SaveToStrings(written, true, true);
        // Puts the saved markup back inside the same declaration and root element the design was
        // loaded with.
        const QString text = declaration + QStringLiteral("<root>") + written.join(QString()) +
                             QStringLiteral("</root>");
        // The class number has to fit one byte and stay below 255, since 255 would be the same
        // byte as the 0xFF that the next seed starts with.
        Seed("layout_xml_fuzz", "projekt", WithByte(static_cast<char>(index), text.toUtf8()));
        Seed("layout_xml_fuzz", "przejscie", WithByte('\xFF', text.toUtf8()));
      }
      ++index;
    }
  }
}

// ---- what the program only reads ----

void VersionListSeeds() {
  // DOS dates: 2019-04-15 = (39*512 + 4*32 + 15) << 16 = 1317994496,
  // 2019-03-01 = 1314979840.
  const QByteArray list =
      "wersja,plik,opis,data,app,sha256\r\n"
      "1.0.0.7,https://aktualizacje.example/v1.0.0.7.exe,\"Poprawki, nowe ulgi\",1317994496,"
      "Vaxo,9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\r\n"
      "1.0.0.6,https://aktualizacje.example/v1.0.0.6.exe,<b>opis</b>,1314979840,Vaxo,\r\n";
  // One row of the list has a quoted comma and a checksum, the other bare markup and an empty last
  // column. The three seeds carry the same rows under option bytes 4, 18 and 13, the last with the
  // list deflated.
  Seed("version_list_fuzz", "lista", WithByte(4, list));
  Seed("version_list_fuzz", "lista-daty", WithByte(2 | 16, list));
  Seed("version_list_fuzz", "lista-zlib", WithByte(1 | 4 | 8, app::DeflateZlib(list)));
}

// Two upper-case digits for each byte, so 0x1f becomes "1F" and the result is twice as long as the
// input.
QByteArray Hex(const QByteArray& bytes) { return bytes.toHex().toUpper(); }

// The record is nested: receipt and declaration are two items of one list, that list's CommaText
// is a single item of the attempts, and the CommaText of those goes in hex into Data. A reader has
// to undo the layers in the opposite order.
void UpoSeeds() {
  const std::string receipt =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Potwierdzenie>"
      "<NazwaPodmiotuPrzyjmujacego>Ministerstwo Finansów</NazwaPodmiotuPrzyjmujacego>"
      "<NumerReferencyjny>a1b2c3</NumerReferencyjny>"
      "<DataWplyniecia>2019-03-01T10:15:00</DataWplyniecia>"
      "<SkrotDokumentu>S1</SkrotDokumentu><SkrotZlozonejStruktury>S2</SkrotZlozonejStruktury>"
      "<NazwaStrukturyLogicznej>PIT-37(24)</NazwaStrukturyLogicznej>"
      "<NIP1>1234563218</NIP1><PESEL1>44051401359</PESEL1><KodUrzedu>1471</KodUrzedu>"
      "<StempelCzasu>2019-03-01T10:15:01</StempelCzasu>"
      "<etsi:SigningTime>2019-03-01T10:15:02</etsi:SigningTime>"
      "<KodFormularza>PIT-37</KodFormularza></Potwierdzenie>";
  const std::string declaration =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Deklaracja><Naglowek><Rok>2018</Rok>"
      "<Okres>2018</Okres></Naglowek><Podmiot1 rola=\"Podatnik\"><etd:OsobaFizyczna>"
      "<etd:ImiePierwsze>JAN</etd:ImiePierwsze><etd:Nazwisko>WRÓBLEWSKI</etd:Nazwisko>"
      "</etd:OsobaFizyczna></Podmiot1></Deklaracja>";
  vaxo::TStringList element;
  element.Add("UPO=" + receipt);
  element.Add("XML=" + declaration);
  vaxo::TStringList attempts;
  attempts.Add("STATUS=300");
  // Added as one item, so the inner list's separators must survive the quoting of the outer
  // CommaText.
  attempts.Add(element.CommaText());
  const QByteArray data = QByteArray::fromStdString(attempts.CommaText());
  const QByteArray plain = "Type=1\r\nStates=300,200\r\nData=" + Hex(data) + "\r\nzip=0\r\n";
  Seed("upo_fuzz", "zapis", WithByte(0, plain));
  // The data is deflated first and put in hex afterwards, and zip=1 says so. The flag and the
  // DeflateZlib call have to change together.
  Seed("upo_fuzz", "zapis-zlib",
       WithByte(
           0, "Type=1\r\nStates=300,200\r\nData=" + Hex(app::DeflateZlib(data)) + "\r\nzip=1\r\n"));
  // Hex over a text whose Data is already hex, so each byte of the inner data takes four digits
  // here.
  Seed("upo_fuzz", "zapis-hex", WithByte(0, Hex(plain.mid(7))));
  // Under option byte 1 the input is no record but two plain texts cut at 0x01, the declaration
  // first and the receipt second.
  Seed("upo_fuzz", "potwierdzenie",
       WithByte(1, QByteArray::fromStdString(declaration + '\x01' + receipt)));
}

// Containers as the program writes them: a saved return's text blocks,
// compressed and not, a scrambled one and a binary one; and a help archive
// wrapped in a container.
void ContainerSeeds() {
  vaxo::TStringList lines;
  for (const char* line :
       {"[Files]", "ProjectSymbol=PIT37_25", "[FormulData]", "11=Żółć", "35=52000,f=52000"})
    lines.Add(line);
  vaxo::TK3VSettings settings;
  settings.ScrambleSeed = 7;
  auto out = vaxo::TK3VFile::CreateInMemory(settings);
  // The three text blocks have the same lines and differ only in their arguments and ids, so a
  // difference in how they read comes from the storage and not from the content.
  out->AddBlock(lines, true, "", false, "#000_PIT37");
  out->AddBlock(lines, false, "", false, "#001_PIT37");
  out->AddBlock(lines, true, "x", false, "#002_PIT37");
  out->AddBlock(std::string_view("\x01\x02 dane okna"), true, "", true, "#003_okno");
  const std::string image = out->Image();
  // The size is passed along because the image is binary, and a zero byte would otherwise cut it
  // short.
  Seed("document_container_fuzz", "zapisane-zeznanie",
       QByteArray(image.data(), static_cast<qsizetype>(image.size())));
  const QByteArray archive =
      app::tHTAFile::Build({{QStringLiteral("index.html"), QByteArray("<p>Pomoc</p>")},
                            {QStringLiteral("LinkTable.htm"), QByteArray("a.htm=b.htm\r\n")}});
  auto wrapped = vaxo::TK3VFile::CreateInMemory();
  // Two layers, a help archive inside a container block, and the container must be opened before
  // the archive can be read.
  wrapped->AddBlock(std::string_view(archive.constData(), static_cast<std::size_t>(archive.size())),
                    true, "", true);
  const std::string help = wrapped->Image();
  Seed("hta_file_fuzz", "w-kontenerze",
       QByteArray(help.data(), static_cast<qsizetype>(help.size())));
}

// A form of a file of last year's program: its symbol, its alias and its
// values by last year's analytic path.
struct TLastYearForm {
  // The struct only points at its texts and does not own them, so they must outlive every use of
  // the form. Literals do; built strings have to be kept by the caller.
  const char* symbol;
  const char* alias;
  std::vector<std::pair<const char*, const char*>> values;
};

// Its block as last year's program saved it, the positions numbered by last
// year's library.
QStringList LastYearBlock(app::TVaxoUtilsGlobalRec& rec, const TLastYearForm& form, int id) {
  // The id is padded to four digits, so form 1 gets {0F0F0001-1111-2222-3333-444455556666}. Ids
  // are distinct within a file because the caller counts them up.
  QStringList lines{
      QStringLiteral("[Files]"),
      QStringLiteral("ProjectSymbol=") + QString::fromLatin1(form.symbol),
      QStringLiteral("[PARAM]"),
      QStringLiteral("ID={0F0F%1-1111-2222-3333-444455556666}").arg(id, 4, 10, QLatin1Char('0'))};
  // An alias line is written only when the alias differs from the symbol: PITO_22A with PITO_Z1
  // gets one, PIT37_24 with PIT37_24 does not.
  if (QLatin1String(form.alias) != QLatin1String(form.symbol))
    lines << QStringLiteral("alias=") + QString::fromLatin1(form.alias);
  lines << QStringLiteral("SysValues=1") << QStringLiteral("[FormulData]");
  // The path is turned into last year's position number, giving lines of the form
  // number=value,hi=0. A value may have a comma of its own: "31000,50" ends as 31000,50,hi=0.
  for (const auto& [path, value] : form.values)
    lines << QString::number(rec.FindNum(QString::fromLatin1(path))) + u'=' +
                 QString::fromUtf8(value) + QStringLiteral(",hi=0");
  return lines;
}

// Each file twice: the file's bytes (first byte 0) and its blocks' texts
// for the container's own writer to frame, compressed (first byte 3).
void LastYearFileSeeds(app::TVaxoUtilsGlobalRec& rec, const char* target, const char* name,
                       const std::vector<TLastYearForm>& forms, bool texts = true) {
  auto container = vaxo::TK3VFile::CreateInMemory();
  QStringList blocks;
  int id = 0;
  for (const TLastYearForm& form : forms) {
    // Raised before use, so the first form has id 1.
    const QStringList lines = LastYearBlock(rec, form, ++id);
    vaxo::TStringList block;
    for (const QString& l : lines) block.Add(l.toStdString());
    container->AddBlock(block, true, "", false);
    // Line feeds part the lines of a form, and the 0x01 added when the blocks are joined below
    // parts the forms.
    if (texts) blocks << lines.join(u'\n');
  }
  const std::string image = container->Image();
  Seed(target, name,
       WithByte('\0', QByteArray(image.data(), static_cast<qsizetype>(image.size()))));
  if (texts)
    Seed(target, (std::string(name) + "-bloki").c_str(), WithByte('\3', Utf8(blocks, '\x01')));
}

// Returns of last year's program for the import and for last year's income:
// spouses' joint PIT-37 with both persons' identity, income and housing
// amounts and their PIT/O with children; a taxpayer's PIT-36L, PIT-38 and
// PIT-28 with a PIT-28/A.
void LastYearSeeds() {
  // Both libraries are looked for in the program's own folder, which Qt knows only once main has
  // made the application. They are set up before TLastYearLibraryUse below asks for the year 2018.
  app::LoadCurrentYearLibrary(QCoreApplication::applicationDirPath());
  app::SetLastYearLibraryDir(QCoreApplication::applicationDirPath() + u'/');
  {
    app::TLastYearLibraryUse library(2018);
    // A reference into library, so it is good only inside this block. The block also ends last
    // year's use before the current library is released.
    app::TVaxoUtilsGlobalRec& rec = library.Rec();
    // Amounts appear with a decimal point and with a comma, and the last form has no values at
    // all, so its block ends at the [FormulData] line.
    const std::vector<TLastYearForm> joint = {
        {"PIT37_24",
         "PIT37_24",
         {{"PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny", "001"},
          {"PIT37.PIT36PIT37.UrzadAdresowaniaZeznRocznPIT.Tekst",
           "Urząd Skarbowy Warszawa-Śródmieście"},
          {"PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst",
           "44051401458"},
          {"PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst",
           "Żółtowski"},
          {"PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst", "Łukasz"},
          {"PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data", "14-05-1944"},
          {"PIT37.PIT36PIT37.Podatnik.AdresOsobyFizycznej.Ulica.Tekst", "Świętokrzyska"},
          {"PIT37.PIT36PIT37.Podatnik.AdresOsobyFizycznej.Miejscowosc.Tekst", "Warszawa"},
          {"PIT37.PIT36PIT37.Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst",
           "46021207643"},
          {"PIT37.PIT36PIT37.Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst",
           "Żółtowska"},
          {"PIT37.PIT36PIT37.Podatnik.PIT36PIT37_RazemPrzych.Kwota", "52000.00"},
          {"PIT37.PIT36PIT37.Malzonek.PIT36PIT37_RazemPrzych.Kwota", "31000,50"},
          {"PIT37.PIT36PIT37.PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota",
           "1500.00"}}},
        {"PITO_22A",
         "PITO_Z1",
         {{"PITO.PITO_DaneIdentyfikacyjneDziecka[1].PITO_PESELDziecka.Tekst", "10271512346"},
          {"PITO.PITO_DaneIdentyfikacyjneDziecka[1].PITO_ImieDziecka.Tekst", "Ździsław"},
          {"PITO.PITO_DaneIdentyfikacyjneDziecka[2].PITO_NazwiskoDziecka.Tekst", "Żółtowska"},
          {"PITO.PITO_DaneIdentyfikacyjneDziecka[2].PITO_DataUrDziecka.Data", "03-09-2012"}}},
        {"PITD_26A", "PITD", {}},
    };
    const std::vector<TLastYearForm> alone = {
        {"P36L_14",
         "P36L_14",
         {{"PIT36L.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst", "02070803628"},
          {"PIT36L.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", "Wójcik"},
          {"PIT36L.PIT36L_PrzychDG.Kwota", "120000.00"},
          {"PIT36L.PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota", "1234.56"}}},
        {"PIT38_12", "PIT38_12", {{"PIT38.PIT38_RazemPrzych.Kwota", "800.00"}}},
        {"P28_20",
         "P28_20",
         {{"PIT28.PIT28_RazemOgolemPrzychody.Kwota", "45000.00"},
          {"PIT28.PIT28_UlgiMieszkDoOdliczOdPodWLatachNast.Kwota", "45,50"}}},
        {"P28A_17",
         "PIT28A_Z1",
         {{"PIT28A.PIT28A_Rodzaj.Tekst", "Handel obwoźny"},
          {"PIT28A.PIT28A_MiejsceProwadzenia.Tekst", "Zamość"}}},
    };
    // Files no program writes, within the limits of forms and of a block:
    // forty forms of a mebibyte each inflate past what a file may hold, and
    // one PIT/O alias repeated two hundred times would hang on one return.
    // As compressed files only: their texts would be megabytes.
    const std::string mebibyte(std::size_t{1} << 20, '7');
    // The forms keep c_str() pointers into these strings. A deque does not move its elements on
    // push_back, while a growing vector would, and short strings kept inside the moved objects
    // would leave the pointers dangling.
    std::deque<std::string> aliases;
    std::vector<TLastYearForm> inflated = joint;
    // Forty forms are added to the three of joint, 43 in all. They share the one mebibyte text by
    // pointer, so memory grows only when each block is built.
    for (int n = 1; n <= 40; ++n) {
      aliases.push_back("PITB_Z" + std::to_string(n));
      inflated.push_back(
          {"PITB_15",
           aliases.back().c_str(),
           {{"PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[1].PITB_RodzajDG.Tekst",
             mebibyte.c_str()}}});
    }
    // Ends as one PIT-37 and 199 forms after it at most in spirit of one return: all the added
    // copies have the alias PITO_Z1, yet their ids differ, as LastYearFileSeeds numbers each form.
    std::vector<TLastYearForm> repeated = {joint[0]};
    for (int n = 0; n < 198; ++n) repeated.push_back(joint[1]);
    // Both targets get the same six seeds: two for each of the first two files, and one for each
    // of the last two, which pass false for the texts.
    for (const char* target : {"import_2017_fuzz", "previous_year_income_fuzz"}) {
      LastYearFileSeeds(rec, target, "wspolne-pit37", joint);
      LastYearFileSeeds(rec, target, "pit36l-pit38-pit28", alone);
      LastYearFileSeeds(rec, target, "rozdete-bloki", inflated, false);
      LastYearFileSeeds(rec, target, "powtorzony-alias", repeated, false);
    }
  }
  app::ReleaseCurrentYearLibrary();
}

// A saved return whose five forms each carry 15 MiB more: 75 MiB once
// inflated, past what a saved return may hold, in a file of kilobytes. Made
// from the corpus's own return of one PIT-37.
void SavedReturnSeeds() {
  // mid(1) drops the option byte and leaves the text of the return. No generator here writes this
  // file, so the run stops at this point when the corpus folder lacks it.
  const QByteArray one =
      ReadAll(gRoot + QStringLiteral("/saved_return_links_fuzz/pit37-bez-kompresji")).mid(1);
  vaxo::TStringList block;
  for (const QByteArray& line : one.split('\n')) block.Add(line.toStdString());
  // One line of 15 * 1048576 = 15728640 equal characters, which compresses to very little. Five
  // blocks of it make 78643200 bytes once inflated.
  block.Add(std::string(std::size_t{15} << 20, 'x'));
  auto container = vaxo::TK3VFile::CreateInMemory();
  for (int i = 0; i < 5; ++i) container->AddBlock(block, true, "", false);
  const std::string image = container->Image();
  Seed("saved_return_links_fuzz", "rozdete-bloki",
       WithByte('\0', QByteArray(image.data(), static_cast<qsizetype>(image.size()))));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <fuzz/corpus folder>\n", argv[0]);
    return 2;
  }
  // Qt is told of the program name only, so the corpus path is not taken for one of its options.
  // QGuiApplication keeps a reference to this variable, which must live as long as the
  // application.
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  gRoot = QString::fromLocal8Bit(argv[1]);
  // Holds the INI files and the hive until their bytes are read, and is removed with its contents
  // when main returns.
  QTemporaryDir scratch;
  if (!scratch.isValid()) return 1;
  IniSeeds(scratch.path());
  RegistrySeeds(scratch.path());
  FormSeeds();
  LayoutSeeds();
  VersionListSeeds();
  UpoSeeds();
  ContainerSeeds();
  LastYearSeeds();
  SavedReturnSeeds();
  return 0;
}
