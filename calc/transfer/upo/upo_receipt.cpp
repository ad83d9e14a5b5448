/*
 * Unpacks stored e-filing data to find one attempt's receipt, and turns a receipt and its
 * declaration into numbered lines. ExtractCurrentUPO goes from the stored text to its lines, picks
 * an attempt by status, then decodes the attempts and returns the one at that index. ReadUPOXml
 * unescapes its inputs and pulls out elements by plain text search, with no XML parser, so the
 * element helpers work on substrings and report a missing element as empty. Both paths repair text
 * whose UTF-8 bytes were read as code page 1250, or convert single-byte text, before handing it
 * on.
 */
#include "calc/transfer/upo/upo_receipt.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "shared/codepage1250.h"
#include "shared/utf8.h"

namespace calc {

namespace {

// ---------------------------------------------------------------------------
// The stored text

int CyfraSzesnastkowaUPO(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Pairs of hexadecimal digits as bytes, up to the first pair that is not one.
std::string ZSzesnastkowegoUPO(std::string_view AText) {
  std::string bytes;
  bytes.reserve(AText.size() / 2);
  // An odd last digit has no partner and is dropped: "4F6" gives the single byte 4 * 16 + 15 = 79.
  for (std::size_t i = 0; i + 1 < AText.size(); i += 2) {
    const int hi = CyfraSzesnastkowaUPO(AText[i]);
    const int lo = CyfraSzesnastkowaUPO(AText[i + 1]);
    if (hi < 0 || lo < 0) break;
    bytes.push_back(static_cast<char>(hi * 16 + lo));
  }
  return bytes;
}

// The text ends at its first zero byte.
std::string DoZeraUPO(std::string AText) {
  const std::size_t zero = AText.find('\0');
  if (zero != std::string::npos) AText.resize(zero);
  return AText;
}

// Throws std::runtime_error for data that are no zlib stream.
std::string RozpakujDaneUPO(std::string_view AData) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw std::runtime_error("inflateInit");
  // zlib declares its input pointer without const; inflate only reads through it.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AData.data()));
  stream.avail_in = static_cast<uInt>(AData.size());
  std::string out;
  char buffer[16384];
  int status = Z_OK;
  do {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      // z_stream has no destructor, so each way out after inflateInit must call inflateEnd itself.
      inflateEnd(&stream);
      throw std::runtime_error("inflate");
    }
    // avail_out is what inflate left unused, so the difference is the number of bytes produced in
    // this round.
    out.append(buffer, sizeof buffer - stream.avail_out);
  } while (status != Z_STREAM_END && (stream.avail_in > 0 || stream.avail_out == 0));
  // The loop also goes on with no input left while the buffer came back full, because inflate may
  // still hold output. Input that stops early leaves it without Z_STREAM_END and is refused below,
  // so a partial text is not returned.
  inflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("inflate");
  return out;
}

// Single-byte text (code page 1250) as the system's UTF-8.
std::string JednobajtowyUPO(std::string_view ABytes) { return vaxo::Cp1250ToUtf8(ABytes); }

// A comma list that separates only at commas (quoted elements allowed).
void ListaPoPrzecinkachUPO(vaxo::TStringList& AList, std::string_view AText) {
  AList.SetStrictDelimiter(true);
  AList.SetCommaText(AText);
}

// The name=value lines of a stored text.
void LinieDanychUPO(vaxo::TStringList& ALines, std::string_view AUPOData) {
  // "T" is no hexadecimal digit, so an encoded text cannot be mistaken for a plain one.
  if (AUPOData.substr(0, 5) == "Type=")
    ALines.SetText(AUPOData);
  else
    ALines.SetText(JednobajtowyUPO(DoZeraUPO(ZSzesnastkowegoUPO(AUPOData))));
}

// The decoded "Data" list of the stored text.
std::string DaneProb(const vaxo::TStringList& ALines) {
  std::string bytes = ZSzesnastkowegoUPO(ALines.Values("Data"));
  // Only the uncompressed form is cut at its first zero byte; the compressed one is kept at its
  // full unpacked length.
  if (ALines.Values("zip") != "1") return JednobajtowyUPO(DoZeraUPO(std::move(bytes)));
  std::string text = RozpakujDaneUPO(bytes);
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // The byte order mark decides the encoding: with it the text is already UTF-8 and only loses the
  // mark, without it the bytes are converted from code page 1250.
  if (std::string_view(text).substr(0, kBom.size()) == kBom) {
    // UTF-8 text: the system's own.
    text.erase(0, kBom.size());
    return text;
  }
  return JednobajtowyUPO(text);
}

// ---------------------------------------------------------------------------
// Texts of a receipt

void ZamienWszystkoUPO(std::string& AText, std::string_view AFrom, std::string_view ATo) {
  // The search resumes behind the inserted text, so a replacement is not scanned again within one
  // call and the loop ends even if ATo contains AFrom.
  for (std::size_t p = AText.find(AFrom); p != std::string::npos;
       p = AText.find(AFrom, p + ATo.size()))
    AText.replace(p, AFrom.size(), ATo);
}

// Changes bytes one for one, so the result has the same length as the input. The callers depend on
// this: they search the lowered copy and cut the original at the same offsets. The cast to
// unsigned char is required, since tolower is undefined for other negative values.
std::string MaleLiteryUPO(std::string_view AText) {
  std::string lower(AText);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// "&#x" with two hexadecimal digits and ";" becomes the character of that code.
std::string ZnakiNumeryczne(std::string_view AText) {
  std::string out;
  out.reserve(AText.size());
  for (std::size_t i = 0; i < AText.size();) {
    // The length test comes before the digits are read, so a reference cut off at the end of the
    // text is copied as it stands. "&#xF3;" gives 15 * 16 + 3 = 243, the letter "ó", written as
    // two UTF-8 bytes.
    if (AText.compare(i, 3, "&#x") == 0 && i + 5 < AText.size() &&
        CyfraSzesnastkowaUPO(AText[i + 3]) >= 0 && CyfraSzesnastkowaUPO(AText[i + 4]) >= 0 &&
        AText[i + 5] == ';') {
      vaxo::AppendUtf8(out, static_cast<char32_t>(CyfraSzesnastkowaUPO(AText[i + 3]) * 16 +
                                                  CyfraSzesnastkowaUPO(AText[i + 4])));
      i += 6;
      continue;
    }
    out.push_back(AText[i]);
    ++i;
  }
  return out;
}

// The text between the first "<NAME>" and the first "</NAME>" after it,
// both found ignoring case; empty when either is missing.
std::string ElementXmlUPO(std::string_view AText, std::string_view ANazwa) {
  const std::string lower = MaleLiteryUPO(AText);
  // The closing bracket is part of the search, so a start tag with attributes does not match here;
  // ElementDowolnyPrefiks handles those.
  const std::string open = "<" + MaleLiteryUPO(ANazwa) + ">";
  const std::string close = "</" + MaleLiteryUPO(ANazwa) + ">";
  const std::size_t start = lower.find(open);
  if (start == std::string::npos) return {};
  const std::size_t from = start + open.size();
  const std::size_t end = lower.find(close, from);
  if (end == std::string::npos) return {};
  return std::string(AText.substr(from, end - from));
}

// The first element ANazwa under any namespace prefix (or none), its start
// tag holding "rola=" when ZAtrybutemRoli.
std::string ElementDowolnyPrefiks(std::string_view AText, std::string_view ANazwa,
                                  bool ZAtrybutemRoli) {
  const std::string lower = MaleLiteryUPO(AText);
  const std::string name = MaleLiteryUPO(ANazwa);
  for (std::size_t p = lower.find('<'); p != std::string::npos; p = lower.find('<', p + 1)) {
    const std::size_t tagEnd = lower.find('>', p);
    if (tagEnd == std::string::npos) break;
    std::string_view tag = std::string_view(lower).substr(p + 1, tagEnd - p - 1);
    if (tag.empty() || tag.front() == '/') continue;
    // For a tag such as "tns:podmiot1 rola=..." the qualified name ends at the space and the local
    // name is what follows the colon. Without any such separator the whole tag is the name.
    const std::size_t nameEnd = tag.find_first_of(" \t\r\n/");
    const std::string_view qualified = tag.substr(0, nameEnd);
    const std::size_t colon = qualified.find(':');
    const std::string_view local =
        colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
    if (local != name) continue;
    if (ZAtrybutemRoli && tag.find("rola=") == std::string_view::npos) continue;
    // The end tag must carry the same prefix as the start tag. When it is missing, as with a
    // self-closing element, the search moves on to the next tag.
    const std::string close = "</" + std::string(qualified) + ">";
    const std::size_t end = lower.find(close, tagEnd + 1);
    if (end == std::string::npos) continue;
    return std::string(AText.substr(tagEnd + 1, end - tagEnd - 1));
  }
  return {};
}

// Without a prefix the name also matches the element under any prefix whose
// start tag has no attributes.
std::string ElementZPrefiksem(std::string_view AText, std::string_view APrefiks,
                              std::string_view ANazwa) {
  if (!APrefiks.empty()) return ElementXmlUPO(AText, std::string(APrefiks) + std::string(ANazwa));
  std::string text = ElementXmlUPO(AText, ANazwa);
  if (!text.empty()) return text;
  const std::string lower = MaleLiteryUPO(AText);
  const std::string suffix = ":" + MaleLiteryUPO(ANazwa) + ">";
  // Each hit of ":name>" is traced back to its "<" to learn the prefix. A leading "/" marks an end
  // tag, and a space, quote or equals sign means the hit lies behind attributes; both are passed
  // over.
  for (std::size_t p = lower.find(suffix); p != std::string::npos; p = lower.find(suffix, p + 1)) {
    const std::size_t open = lower.rfind('<', p);
    if (open == std::string::npos) continue;
    const std::string_view prefix = std::string_view(lower).substr(open + 1, p - open - 1);
    if (prefix.empty() || prefix.front() == '/' ||
        prefix.find_first_of(" \t\r\n=\"") != std::string_view::npos)
      continue;
    text = ElementXmlUPO(AText, std::string(AText.substr(open + 1, p - open - 1)) +
                                    std::string(":") + std::string(ANazwa));
    if (!text.empty()) return text;
  }
  return {};
}

// Strips spaces and control characters at both ends. The unsigned comparison keeps UTF-8 bytes of
// 0x80 and above from counting as below a space.
std::string PrzytnijUPO(std::string_view AText) {
  std::size_t b = 0;
  std::size_t e = AText.size();
  while (b < e && static_cast<unsigned char>(AText[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(AText[e - 1]) <= ' ') --e;
  return std::string(AText.substr(b, e - b));
}

// The taxpayer's name from the declaration's "Podmiot1".
std::string NazwaPodatnika(std::string_view ADeklaracja, bool AConvertNames) {
  // The element with a role attribute is preferred; one without it is taken only when the first
  // search yields nothing.
  std::string podmiot = ElementDowolnyPrefiks(ADeklaracja, "Podmiot1", true);
  if (podmiot.empty()) podmiot = ElementDowolnyPrefiks(ADeklaracja, "Podmiot1", false);
  std::string name;
  // The empty prefix comes last because it accepts any prefix. The loop stops at the first prefix
  // that gives a name, and within one prefix a natural person is tried before an organisation.
  for (std::string_view prefix : {"tns:", "etd:", ""}) {
    const std::string osoba = ElementZPrefiksem(podmiot, prefix, "OsobaFizyczna");
    if (!osoba.empty()) {
      name = PrzytnijUPO(ElementZPrefiksem(osoba, prefix, "ImiePierwsze") + " " +
                         ElementZPrefiksem(osoba, prefix, "Nazwisko"));
      // Covers a "tns:" person whose name parts carry the "etd:" prefix. Trimming makes the test
      // work, since two missing parts would otherwise leave the joining space.
      if (name.empty() && prefix == "tns:")
        name = PrzytnijUPO(ElementXmlUPO(osoba, "etd:ImiePierwsze") + " " +
                           ElementXmlUPO(osoba, "etd:Nazwisko"));
    } else {
      const std::string firma = ElementZPrefiksem(podmiot, prefix, "OsobaNiefizyczna");
      if (!firma.empty()) {
        name = ElementZPrefiksem(firma, prefix, "PelnaNazwa");
        if (PrzytnijUPO(name).empty() && prefix == "tns:")
          name = ElementXmlUPO(firma, "etd:PelnaNazwa");
      }
    }
    if (!name.empty()) break;
  }
  return AConvertNames ? DekodujGdyUtf8(name) : name;
}

// The tax office named by its code in the code lists' text; the code itself
// when the lists do not know it.
std::string UrzadSkarbowy(std::string_view ACodes, const std::string& AKod) {
  // An empty code would search for an empty value attribute and could pick up an unrelated entry.
  if (AKod.empty()) return AKod;
  const std::string lower = MaleLiteryUPO(ACodes);
  // The quotes on both sides force a whole match: code "12" does not find value="1234". The name
  // is then the first documentation element after that point.
  const std::size_t at = lower.find("value=\"" + MaleLiteryUPO(AKod) + "\"");
  if (at == std::string::npos) return AKod;
  constexpr std::string_view kOpen = "<xsd:documentation>";
  constexpr std::string_view kClose = "</xsd:documentation>";
  const std::size_t open = lower.find(kOpen, at);
  if (open == std::string::npos) return AKod;
  const std::size_t from = open + kOpen.size();
  const std::size_t close = lower.find(kClose, from);
  if (close == std::string::npos) return AKod;
  return DekodujGdyUtf8(ACodes.substr(from, close - from));
}

// Covers ASCII only, so a letter such as "ł" counts as a place where TekstDoWydruku may cut.
bool CyfraLubLitera(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The receipt text cut into lines of at most 150 characters (a segment runs
// on to the first character within the next 10 that is no digit or letter).
std::string TekstDoWydruku(std::string_view AUPO, std::string_view ASeparator) {
  std::string text = DekodujGdyUtf8(AUPO);
  ZamienWszystkoUPO(text, "<br>", "\r\n");
  vaxo::TStringList lines;
  lines.SetText(text);
  const std::string separator = ASeparator.empty() ? std::string("\r\n") : std::string(ASeparator);
  std::string out;
  for (int i = 0; i < lines.Count(); ++i) {
    std::u32string line;
    const std::string& source = lines[i];
    // Lines are measured and cut in code points, so a cut cannot fall inside a multi-byte UTF-8
    // character.
    for (std::size_t p = 0; p < source.size();) {
      const vaxo::Utf8Char c = vaxo::DecodeUtf8(source, p);
      line.push_back(c.code_point);
      p += c.length;
    }
    std::size_t pos = 0;
    // The body runs at least once, so an empty source line still produces one separator.
    do {
      std::size_t length = std::min<std::size_t>(150, line.size() - pos);
      if (pos + length < line.size()) {
        for (std::size_t k = 0; k < 10 && pos + length + k < line.size(); ++k)
          if (!CyfraLubLitera(line[pos + length + k])) {
            // The breaking character stays at the end of its segment. If the 150 characters are
            // followed by three letters and a space, k is 3 and the segment takes 154. With no
            // break in the next 10 characters the cut falls at exactly 150, inside the word.
            length += k + 1;
            break;
          }
      }
      for (std::size_t k = 0; k < length; ++k) vaxo::AppendUtf8(out, line[pos + k]);
      out += separator;
      pos += length;
    } while (pos < line.size());
  }
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------

bool WygladaNaUtf8(std::string_view Value) {
  // A character outside code page 1250 cannot have come from a single byte of it, so such a text
  // was not misread this way.
  if (!vaxo::IsCp1250Representable(Value)) return false;
  const std::string bytes = vaxo::Utf8ToCp1250(Value);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    std::size_t follow = 0;
    // The lead byte tells how many continuation bytes (0x80 to 0xBF) must follow. Misread "ł"
    // appears as "Ĺ‚", bytes C5 82: C5 asks for one and 82 fits, so the answer is true. A real "ó"
    // (F3) before a plain letter fails the check.
    if (b >= 0xC0 && b <= 0xDF)
      follow = 1;
    else if (b >= 0xE0 && b <= 0xEF)
      follow = 2;
    else if (b >= 0xF0 && b <= 0xF7)
      follow = 3;
    else if (b >= 0xF8 && b <= 0xFB)
      follow = 4;
    else
      continue;
    // A sequence that would run past the end is not complete and does not count.
    if (i + follow >= bytes.size()) continue;
    bool complete = true;
    for (std::size_t k = 1; k <= follow; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + k]);
      if (c < 0x80 || c > 0xBF) {
        complete = false;
        break;
      }
    }
    if (complete) return true;
  }
  return false;
}

std::string DekodujGdyUtf8(std::string_view Value) {
  if (!WygladaNaUtf8(Value)) return std::string(Value);
  // The single-byte form is UTF-8; ill-formed parts stay as they are.
  const std::string bytes = vaxo::Utf8ToCp1250(Value);
  // One complete sequence is enough to get here, but the bytes as a whole must be valid UTF-8
  // before they replace the text.
  return vaxo::IsValidUtf8(bytes) ? bytes : std::string(Value);
}

std::string ExtractCurrentUPO(std::string_view UPOData) {
  try {
    vaxo::TStringList lines;
    LinieDanychUPO(lines, UPOData);
    vaxo::TStringList states;
    ListaPoPrzecinkachUPO(states, lines.Values("States"));
    int current = -1;
    // Searches from the end, so the latest accepted attempt wins: "100,200,200" gives index 2. The
    // same index then selects the element of "Data", which is why both lists must keep the same
    // order. "Data" is not decoded unless an accepted state was found.
    for (int i = states.Count() - 1; i >= 0; --i)
      if (states[i] == "200") {
        current = i;
        break;
      }
    if (current < 0) return {};
    vaxo::TStringList attempts;
    ListaPoPrzecinkachUPO(attempts, DaneProb(lines));
    // Fewer elements than states gives an empty result instead of an index out of range.
    return current < attempts.Count() ? attempts[current] : std::string();
  } catch (...) {
    // Catches the errors RozpakujDaneUPO throws for damaged compressed data, along with anything
    // else raised on the way.
    return {};
  }
}

bool ReadUPOXml(vaxo::TStringList& List, std::string_view XML, std::string_view UPO,
                std::string_view Codes, std::string_view Separator, bool ConvertNames) {
  std::string declaration(XML);
  // Line breaks go first, so a tag or value split over two lines is joined before the searches.
  // The brackets must be unescaped before any element can be found.
  ZamienWszystkoUPO(declaration, "\r", "");
  ZamienWszystkoUPO(declaration, "\n", "");
  ZamienWszystkoUPO(declaration, "&nbsp;", " ");
  ZamienWszystkoUPO(declaration, "&lt;", "<");
  ZamienWszystkoUPO(declaration, "&gt;", ">");

  std::string receipt(UPO);
  ZamienWszystkoUPO(receipt, "&nbsp;", " ");
  // As this runs before the brackets and numeric references are decoded, a doubly escaped
  // "&amp;lt;" also ends up as "<" and "&amp;#xF3;" as "ó".
  ZamienWszystkoUPO(receipt, "&amp;", "&");
  ZamienWszystkoUPO(receipt, "&quot;", "\"");
  ZamienWszystkoUPO(receipt, "&lt;", "<");
  ZamienWszystkoUPO(receipt, "&gt;", ">");
  receipt = ZnakiNumeryczne(receipt);

  // Lines are added to what List already holds; nothing here clears it.
  auto add = [&List](int AName, const std::string& AValue) {
    List.Add(std::to_string(AName) + "=" + AValue);
  };
  const std::string authority =
      DekodujGdyUtf8(ElementXmlUPO(receipt, "NazwaPodmiotuPrzyjmujacego"));
  add(1, authority);
  add(2, ElementXmlUPO(receipt, "NumerReferencyjny"));
  add(3, ElementXmlUPO(receipt, "DataWplyniecia"));
  add(4, ElementXmlUPO(receipt, "SkrotDokumentu"));
  add(5, ElementXmlUPO(receipt, "SkrotZlozonejStruktury"));
  add(6, ElementXmlUPO(receipt, "NazwaStrukturyLogicznej"));
  for (const int n : {1, 2}) {
    const std::string nip = ElementXmlUPO(receipt, "NIP" + std::to_string(n));
    const std::string pesel = ElementXmlUPO(receipt, "PESEL" + std::to_string(n));
    if (!nip.empty()) {
      // The positions follow from n: 7 and 8 for the first identifier, 9 and 10 for the second.
      // NIP wins over PESEL when both are present, and with neither the two positions are left
      // out.
      add(5 + 2 * n, "Numer NIP");
      add(6 + 2 * n, nip);
    } else if (!pesel.empty()) {
      add(5 + 2 * n, "Numer PESEL");
      add(6 + 2 * n, pesel);
    }
  }
  add(11, UrzadSkarbowy(Codes, ElementXmlUPO(receipt, "KodUrzedu")));
  add(12, ElementXmlUPO(receipt, "StempelCzasu"));
  std::string signing = ElementXmlUPO(receipt, "xades:SigningTime");
  if (signing.empty()) signing = ElementXmlUPO(receipt, "etsi:SigningTime");
  add(13, signing);
  add(24, ElementXmlUPO(receipt, "KodFormularza"));
  add(23, NazwaPodatnika(declaration, ConvertNames));
  const std::string header = ElementXmlUPO(declaration, "Naglowek");
  std::string period = ElementXmlUPO(header, "Rok");
  const std::string month = ElementXmlUPO(header, "Miesiac");
  const std::string quarter = ElementXmlUPO(header, "Kwartal");
  // A month takes precedence over a quarter: year 2023 with month 5 gives "2023-5". With neither,
  // the period is the year alone.
  if (!month.empty())
    period += "-" + month;
  else if (!quarter.empty())
    period += "-" + quarter;
  add(25, period);
  add(21, authority);
  std::string printed = ElementXmlUPO(receipt, "ns:upo");
  // A receipt without an "ns:upo" element is printed whole.
  if (printed.empty()) printed = receipt;
  add(22, TekstDoWydruku(printed, Separator));
  // Apart from the identifiers, a missing element still adds its number with an empty value, so an
  // empty receipt also gives true.
  return List.Count() > 0;
}

}  // namespace calc
