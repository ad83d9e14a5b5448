// Build-time tool: writes a page archive from one UTF-8 source of pages.
//
// A line "== <name> | <title>" starts a help page: its body (the lines up
// to the next "==" line) is wrapped into an HTML document with that title
// and a heading. A line "== <name>" starts a page kept as written (the link
// table, a style sheet). Lines starting with "#" before the first page are
// comments. Every page is stored as UTF-8 with its byte-order mark, which
// the program's reader turns into code page 1250. A page "spis.htm" listing
// every titled page is added.
//
// The archive: "HTA01", the pages back to back, CR LF, the index lines
// "name=offset,size" (CR LF each) and the index's byte length as six
// digits.
//
// usage: vaxo_htapack <pages.txt> <output.hta>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct HtaPage {
  std::string name;
  std::string title;
  std::string body;
  bool wrap = false;
};

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string WrapPage(const HtaPage& page) {
  return "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
         "charset=windows-1250\">\r\n<title>" +
         page.title + "</title>\r\n</head>\r\n<body>\r\n<h3>" + page.title + "</h3>\r\n" +
         page.body +
         "<p><a href=\"spis.htm\">Spis tematów pomocy</a></p>\r\n</body>\r\n</html>\r\n";
}

std::string ContentsPage(const std::vector<HtaPage>& pages) {
  HtaPage contents{"spis.htm", "Spis tematów pomocy", "<ul>\r\n", true};
  for (const HtaPage& p : pages)
    if (p.wrap) contents.body += "<li><a href=\"" + p.name + "\">" + p.title + "</a></li>\r\n";
  contents.body += "</ul>\r\n";
  return WrapPage(contents);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vaxo_htapack <pages.txt> <output.hta>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "vaxo_htapack: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::vector<HtaPage> pages;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("==", 0) == 0) {
      HtaPage page;
      const std::string head = line.substr(2);
      const auto bar = head.find('|');
      page.name = Trim(head.substr(0, bar));
      if (bar != std::string::npos) {
        page.title = Trim(head.substr(bar + 1));
        page.wrap = true;
      }
      if (page.name.empty()) {
        std::cerr << "vaxo_htapack: a page without a name\n";
        return 1;
      }
      pages.push_back(page);
      continue;
    }
    if (pages.empty()) {
      if (Trim(line).empty() || line[0] == '#') continue;
      std::cerr << "vaxo_htapack: text before the first page\n";
      return 1;
    }
    pages.back().body += line + "\r\n";
  }
  std::string image = "HTA01";
  std::string index;
  const auto add = [&](const std::string& name, const std::string& text) {
    const std::string data = "\xEF\xBB\xBF" + text;
    index += name + "=" + std::to_string(image.size()) + "," + std::to_string(data.size()) + "\r\n";
    image += data;
  };
  for (const HtaPage& p : pages) add(p.name, p.wrap ? WrapPage(p) : p.body);
  add("spis.htm", ContentsPage(pages));
  image += "\r\n" + index;
  if (index.size() > 999999) {
    std::cerr << "vaxo_htapack: the index is too long\n";
    return 1;
  }
  char digits[8];
  std::snprintf(digits, sizeof digits, "%06zu", index.size());
  image += digits;
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(image.data(), static_cast<std::streamsize>(image.size()));
  if (!out) {
    std::cerr << "vaxo_htapack: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
