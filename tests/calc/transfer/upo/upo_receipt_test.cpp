// The stored receipt data of filed forms, the receipt reader and the
// refill of the UPO-A receipt form.
#include "calc/transfer/upo/upo_receipt.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>

#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/upo/upo_outside_module.h"
#include "calc/transfer/wrappers/transfer_maps.h"
#include "shared/codepage1250.h"
#include "shared/data_transfer_set.h"
#include "support/transfer_test_models.h"

namespace calc::test {
namespace {

std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    out.push_back(digits[static_cast<unsigned char>(c) >> 4]);
    out.push_back(digits[static_cast<unsigned char>(c) & 15]);
  }
  return out;
}

std::string Zlib(std::string_view bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  EXPECT_EQ(
      compress(reinterpret_cast<Bytef*>(out.data()), &size,
               reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size())),
      Z_OK);
  out.resize(size);
  return out;
}

// A stored text of the plain kind ("Type=" first).
std::string Stored(std::string_view states, std::string_view data, std::string_view zip = "0") {
  return "Type=1\r\nStates=" + std::string(states) + "\r\nData=" + Hex(data) +
         "\r\nzip=" + std::string(zip) + "\r\n";
}

// ---------------------------------------------------------------------------
// The receipt of the accepted attempt

TEST(UPOData, TheLastAcceptedAttemptGivesItsElement) {
  const std::string data = "pierwsza,\"UPO=<a>,XML=<b>\",trzecia";
  struct Case {
    const char* states;
    const char* expected;
  } cases[] = {
      {"300,200,400", "UPO=<a>,XML=<b>"},
      {"200,200", "UPO=<a>,XML=<b>"},
      {"200,300,200", "trzecia"},
      {"300", ""},
      {"", ""},
      // A list of data shorter than the attempts gives nothing.
      {"300,300,300,200", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExtractCurrentUPO(Stored(c.states, data)), c.expected) << c.states;
}

TEST(UPOData, AHexEncodedStoredTextReadsTheSame) {
  const std::string plain = Stored("300,200,400", "a,b,c");
  // Anything but "Type=" at the start: the whole text is hexadecimal; it
  // ends at the first pair that is not hexadecimal or at a zero byte.
  const std::string hex = Hex(plain.substr(7));
  EXPECT_EQ(ExtractCurrentUPO(hex), "b");
  EXPECT_EQ(ExtractCurrentUPO(hex + "ZZ" + Hex("\r\nStates=400")), "b");
  EXPECT_EQ(ExtractCurrentUPO(hex + Hex(std::string("\0", 1) + "\r\nStates=400")), "b");
}

TEST(UPOData, CompressedDataAreInflatedAndUtf8WithItsMarkIsKept) {
  const std::string withMark =
      "\xEF\xBB\xBF"
      "a,\"UPO=Ministerstwo Finansów\",c";
  EXPECT_EQ(ExtractCurrentUPO(Stored("300,200", Zlib(withMark), "1")), "UPO=Ministerstwo Finansów");
  // Without the mark the bytes are code page 1250 text (0xF3 is "ó").
  EXPECT_EQ(ExtractCurrentUPO(Stored("200", Zlib("Finans\xF3w"), "1")), "Finansów");
  // Broken compressed data give nothing.
  EXPECT_EQ(ExtractCurrentUPO(Stored("200", "nie zlib", "1")), "");
  // "zip" other than "1": the data are text up to the first zero byte.
  EXPECT_EQ(ExtractCurrentUPO(Stored("200", std::string("abc\0def", 7), "2")), "abc");
}

// ---------------------------------------------------------------------------
// Reading a receipt

const std::string kReceipt =
    "<Potwierdzenie>"
    "<NazwaPodmiotuPrzyjmujacego>Ministerstwo FinansĂłw</NazwaPodmiotuPrzyjmujacego>"
    "<NumerReferencyjny>a1b2c3</NumerReferencyjny>"
    "<DataWplyniecia>2019-03-01T10:15:00</DataWplyniecia>"
    "<SkrotDokumentu>S1</SkrotDokumentu>"
    "<SkrotZlozonejStruktury>S2</SkrotZlozonejStruktury>"
    "<NazwaStrukturyLogicznej>PIT-37(24)</NazwaStrukturyLogicznej>"
    "<NIP1></NIP1><PESEL1>44051401359</PESEL1>"
    "<KodUrzedu>1471</KodUrzedu>"
    "<StempelCzasu>2019-03-01T10:15:01</StempelCzasu>"
    "<etsi:SigningTime>2019-03-01T10:15:02</etsi:SigningTime>"
    "<KodFormularza>PIT-37</KodFormularza>"
    "</Potwierdzenie>";

const std::string kDeclaration =
    "<Deklaracja>\r\n<Naglowek><Rok>2018</Rok></Naglowek>\r\n"
    "<Podmiot1 rola=\"Podatnik\"><etd:OsobaFizyczna><etd:ImiePierwsze>JAN</etd:ImiePierwsze>"
    "<etd:Nazwisko>KOWALSKI</etd:Nazwisko></etd:OsobaFizyczna></Podmiot1></Deklaracja>";

const std::string kCodes =
    "<xsd:enumeration value=\"1465\"><xsd:annotation><xsd:documentation>URZĄD SKARBOWY "
    "WARSZAWA-MOKOTÓW</xsd:documentation></xsd:annotation></xsd:enumeration>"
    "<xsd:enumeration VALUE=\"1471\"><xsd:annotation><xsd:documentation>URZĄD SKARBOWY "
    "WARSZAWA-URSYNÓW</xsd:documentation></xsd:annotation></xsd:enumeration>";

TEST(UPOReader, TheEntriesOfAReceiptInTheOrderOfTheReceiptForm) {
  vaxo::TStringList list;
  ASSERT_TRUE(ReadUPOXml(list, kDeclaration, kReceipt, kCodes, "|", false));
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(list.Names(i));
  EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "11", "12",
                                             "13", "24", "23", "25", "21", "22"}));
  // The authority's name was UTF-8 taken byte by byte: it is decoded.
  EXPECT_EQ(list.Values("1"), "Ministerstwo Finansów");
  EXPECT_EQ(list.Values("21"), "Ministerstwo Finansów");
  EXPECT_EQ(list.Values("2"), "a1b2c3");
  // No NIP: the PESEL, with its label; no second identifier at all.
  EXPECT_EQ(list.Values("7"), "Numer PESEL");
  EXPECT_EQ(list.Values("8"), "44051401359");
  EXPECT_EQ(list.Values("11"), "URZĄD SKARBOWY WARSZAWA-URSYNÓW");
  EXPECT_EQ(list.Values("13"), "2019-03-01T10:15:02");
  EXPECT_EQ(list.Values("24"), "PIT-37");
  EXPECT_EQ(list.Values("23"), "JAN KOWALSKI");
  EXPECT_EQ(list.Values("25"), "2018");
}

TEST(UPOReader, AnOfficeTheListsDoNotKnowIsShownByItsCode) {
  vaxo::TStringList list;
  ASSERT_TRUE(ReadUPOXml(list, "", "<KodUrzedu>0271</KodUrzedu><NIP2>5260250274</NIP2>", kCodes, "",
                         false));
  EXPECT_EQ(list.Values("11"), "0271");
  EXPECT_EQ(list.IndexOfName("7"), -1);
  EXPECT_EQ(list.Values("9"), "Numer NIP");
  EXPECT_EQ(list.Values("10"), "5260250274");
  // Entries without a condition are there, empty.
  EXPECT_NE(list.IndexOfName("2"), -1);
  EXPECT_EQ(list.Values("2"), "");
}

TEST(UPOReader, EntitiesAreDecodedAmpersandFirst) {
  vaxo::TStringList list;
  ASSERT_TRUE(ReadUPOXml(list, "", "a&quot;b&amp;lt;c&#x41;", "", "|", false));
  EXPECT_EQ(list.Values("22"), "a\"b<cA|");
}

TEST(UPOReader, TheReceiptTextIsCutIntoLinesForPrinting) {
  struct Case {
    std::string receipt;
    std::string expected;
  } cases[] = {
      // 170 letters: 150 and 20.
      {std::string(170, 'A'), std::string(150, 'A') + "|" + std::string(20, 'A') + "|"},
      // A space within the 10 characters after 150 ends the segment after it.
      {std::string(151, 'A') + " " + std::string(48, 'B'),
       std::string(151, 'A') + " |" + std::string(48, 'B') + "|"},
      // "<br>" breaks the line.
      {"ab<br>cd", "ab|cd|"},
  };
  for (const Case& c : cases) {
    vaxo::TStringList list;
    ASSERT_TRUE(ReadUPOXml(list, "", c.receipt, "", "|", false));
    EXPECT_EQ(list.Values("22"), c.expected);
  }
  // Without a separator each segment ends with CR LF.
  vaxo::TStringList list;
  ASSERT_TRUE(ReadUPOXml(list, "", "ab<br>cd", "", "", false));
  EXPECT_EQ(list.Values("22"), "ab\r\ncd\r\n");
}

TEST(UPOReader, UTF8TakenByteByByteIsRecognised) {
  EXPECT_TRUE(WygladaNaUtf8("FinansĂłw"));  // C3 B3: "ó" in UTF-8
  EXPECT_FALSE(WygladaNaUtf8("Finansów"));  // F3 alone
  EXPECT_FALSE(WygladaNaUtf8("Ă"));         // a lead byte without its follower
  EXPECT_FALSE(WygladaNaUtf8("日本"));      // not single-byte text at all
  EXPECT_EQ(DekodujGdyUtf8("ZaĹĽĂłĹ‚Ä‡"), "Zażółć");
  EXPECT_EQ(DekodujGdyUtf8("Zażółć"), "Zażółć");
}

// ---------------------------------------------------------------------------
// The outside receipt module

struct ModulTestowy : TZrodloModuluUPO {
  static inline std::string symbol;
  static VaxoResult Symbol(char* buffer, std::size_t capacity, std::size_t* length) {
    *length = symbol.size();
    if (symbol.size() < capacity) std::memcpy(buffer, symbol.c_str(), symbol.size() + 1);
    return kVaxoOk;
  }
  static VaxoResult Czytaj(char* buffer, std::size_t capacity, std::size_t* length, const char*,
                           const char*, const char*, const char*, std::uint8_t,
                           std::uint8_t* answer) {
    const std::string text = "1=Z modułu";
    *length = text.size();
    if (text.size() < capacity) std::memcpy(buffer, text.c_str(), text.size() + 1);
    *answer = 1;
    return kVaxoOk;
  }
  void* Wejscie(const char* name) override {
    if (std::string_view(name) == "SymbolUPOA") return reinterpret_cast<void*>(&Symbol);
    if (std::string_view(name) == "WypelnijUPO_p1") return reinterpret_cast<void*>(&Czytaj);
    return nullptr;
  }
};

TEST(UPOOutsideModule, OnlyAModuleOfUPOA4OrNewerServes) {
  ModulTestowy module;
  struct Case {
    const char* symbol;
    bool serves;
  } cases[] = {{"UPOA_3", false}, {"UPOA_4", true}, {"UPOA_5", true}, {"", false}};
  for (const Case& c : cases) {
    ModulTestowy::symbol = c.symbol;
    UstawZrodloModuluUPO(&module);
    vaxo::TStringList list;
    EXPECT_TRUE(FillUPOFields(list, "", kReceipt, "", "", false));
    EXPECT_EQ(list.Values("1"), c.serves ? "Z modułu" : "Ministerstwo Finansów") << c.symbol;
  }
  UstawZrodloModuluUPO(nullptr);
  // Without the module beside the library the built-in reader serves.
  vaxo::TStringList list;
  EXPECT_TRUE(FillUPOFields(list, "", kReceipt, "", "", false));
  EXPECT_EQ(list.Values("1"), "Ministerstwo Finansów");
}

// ---------------------------------------------------------------------------
// The UPO-A receipt form

void MapaTestowaUPOA(TFormularz*, TDataTransferForm* AWrapper) {
  AWrapper->Add(1, vaxo::dtt_Text, "UPOA.NazwaPodmiotu");
  AWrapper->Add(2, vaxo::dtt_Text, "UPOA.IDDokumentu");
  AWrapper->Add("UPOData", vaxo::dtt_Text, "UPOA.UpoData");
}

TEST(UPOAForm, ItsPositionsAreFilledFromTheStoredReceiptAndWaitForALockedOne) {
  wrappers::TModeleTransferu modele;
  TRejestracjaMapyTransferu mapa("TransferUPOA", &MapaTestowaUPOA);
  vaxo::IPtr<vaxo::IDataTransferSet> set(
      NewDataTransferSet(vaxo::rrPodatnika)->DataTransferSetIntf());
  vaxo::IPtr<vaxo::IDataTransferUPOA> upoa;
  ASSERT_EQ(set->GetUPOA(0, true, &upoa), vaxo::S_OK);
  ASSERT_TRUE(upoa);
  // The data of the attempts are single-byte text.
  const std::string element = "\"UPO=" + kReceipt + ",XML=" + kDeclaration + "\"";
  ASSERT_EQ(upoa->FindItemByAnalytic("upoa.upodata")
                ->SetAsString(Stored("300,200", vaxo::Utf8ToCp1250("x," + element))),
            vaxo::S_OK);

  // The reference number's position is locked with another value.
  vaxo::IPtr<vaxo::IDataTransferItem> reference = upoa->FindItem(std::uint16_t{2});
  ASSERT_EQ(reference->SetAsString("inny"), vaxo::S_OK);
  ASSERT_EQ(reference->SetCalcLock(true), vaxo::S_OK);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  std::string text;
  ASSERT_EQ(upoa->FindItem(std::uint16_t{1})->GetAsString(&text), vaxo::S_OK);
  EXPECT_EQ(text, "Ministerstwo Finansów");
  ASSERT_EQ(reference->GetAsString(&text), vaxo::S_OK);
  EXPECT_EQ(text, "inny");

  // Unlocked, the next recalculation applies the receipt in full.
  ASSERT_EQ(reference->SetCalcLock(false), vaxo::S_OK);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  ASSERT_EQ(reference->GetAsString(&text), vaxo::S_OK);
  EXPECT_EQ(text, "a1b2c3");
  bool result = false;
  ASSERT_EQ(reference->IsResultField(&result), vaxo::S_OK);
  EXPECT_TRUE(result);
}

}  // namespace
}  // namespace calc::test
