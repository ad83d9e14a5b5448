// The HTML pages of the OPP list, shown by the picker window.
#include <memory>

#include "app/framework/html/orvex_html_generator.h"
#include "app/modules/opp/opp_list.h"

namespace app {

namespace {

constexpr int kRed = 0xFF0000;

template <typename T, typename V>
std::unique_ptr<TOrvexHTMLAttribute> A(V value) {
  return std::make_unique<T>(value);
}

THTMLTagPtr Text(const QString& text) { return std::make_shared<THTMLText>(text); }

THTMLTagPtr Paragraph(TOrvexHTMLAttributeList attributes, const QString& type,
                      const std::vector<TOrvexHTMLGenerator::TContent>& contents) {
  return TOrvexHTMLGenerator::NewParagraph(std::move(attributes), type, contents);
}

THTMLTagPtr Center(const QString& type, const QString& text) {
  return Paragraph(Attrs(A<THTMLAlign>(QStringLiteral("center"))), type, {text});
}

int ToIntOr0(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : 0;
}

}  // namespace

QString TSpisOPP::MakeOPPPager(int page) const {
  const int pages = (Count() + kPageSize - 1) / kPageSize;
  auto table = std::make_shared<THTMLTable>(
      Attrs(A<THTMLCellSpacing>(6), A<THTMLAlign>(QStringLiteral("center"))));
  if (pages > 1) {
    auto row = table->AddTag(std::make_shared<THTMLTableRow>());
    const auto cell = [&](const THTMLTagPtr& content) {
      row->AddTag(std::make_shared<THTMLTableCell>())->AddTag(content);
    };
    const QString previous = QStringLiteral("<<Poprzednia");
    cell(page >= 2
             ? TOrvexHTMLGenerator::NewLink(QStringLiteral("cmd://page?%1").arg(page - 1), previous)
             : Text(previous));
    for (int number = 1; number <= pages; ++number) {
      if (number == page) {
        auto strong = std::make_shared<THTMLStrong>();
        strong->AddTag(std::make_shared<THTMLBig>())->AddTag(Text(QString::number(number)));
        cell(strong);
      } else {
        cell(TOrvexHTMLGenerator::NewLink(QStringLiteral("cmd://page?%1").arg(number),
                                          QString::number(number)));
      }
    }
    const QString next = QStringLiteral("Następna>>");
    cell(page < pages
             ? TOrvexHTMLGenerator::NewLink(QStringLiteral("cmd://page?%1").arg(page + 1), next)
             : Text(next));
  }
  return table->GetText();
}

QString TSpisOPP::MakeHTMLPage(int page, const QString& krs, bool bez_wyboru) const {
  TOrvexHTMLGenerator generator;
  auto html = generator.Add(std::make_shared<THTMLhtml>());
  auto head = html->AddTag(std::make_shared<THTMLHead>());
  auto body = html->AddTag(std::make_shared<THTMLBody>(Attrs(A<THTMLBgColor>(0xFFFFFF))));
  head->AddTag(std::make_shared<THTMLMeta>(
      Attrs(A<THTMLEquiv>(QStringLiteral("Content-Type")),
            std::make_unique<THTMLContent>(QStringLiteral("text/html"),
                                           QStringLiteral("windows-1250")))));
  head->AddTag(
      Text(QStringLiteral("<link rel=\"stylesheet\" href=\"SPISOPP.CSS\" type=\"text/css\">")));
  auto big = body->AddTag(std::make_shared<THTMLBig>());

  if (!krs.isEmpty()) {
    big->AddTag(Center(QStringLiteral("h1"), QStringLiteral("Organizacja Pożytku Publicznego")));
  } else {
    if (bez_wyboru)
      big->AddTag(Center(QStringLiteral("p"),
                         QStringLiteral("<b>Spis wybranych Organizacji Pożytku Publicznego</b>")));
    else
      big->AddTag(
          Center(QStringLiteral("h1"), QStringLiteral("Wybrane Organizacje Pożytku Publicznego")));
    big->AddTag(Text(MakeOPPPager(page)));
  }
  // The instruction is a paragraph of its own below the heading and the
  // pager, not a line run on from them.
  if (!bez_wyboru)
    big->AddTag(Center(QStringLiteral("p"),
                       QStringLiteral("<b>Aby wybrać OPP, kliknij na jej nazwie.</b>")));
  else if (krs.isEmpty())
    big->AddTag(Center(QStringLiteral("p"), QStringLiteral("Spis jest także dostępny w "
                                                           "wypełnianej deklaracji w polu na "
                                                           "nazwę OPP.")));

  auto table = std::make_shared<THTMLTable>(Attrs(A<THTMLAlign>(QStringLiteral("center")),
                                                  A<THTMLFontColor>(kRed), A<THTMLBorder>(1),
                                                  A<THTMLCellSpacing>(1), A<THTMLCellPadding>(3)));
  const QString choose_text =
      QStringLiteral("<big><strong><u>Wybierz do zeznania</u></big></strong>");
  const QString more_info =
      QStringLiteral("<big><strong><u>Więcej informacji ...</u></strong></big>");
  int shown = 0;
  for (int index = (page - 1) * kPageSize; index >= 0 && index < Count() && shown < kPageSize;
       ++index) {
    const QStringList f = SplitOPPLine(Items(index));
    if (!krs.isEmpty() && f.value(1) != krs) continue;
    ++shown;
    const QString choose = QStringLiteral("cmd://idOPP.") + f.value(0);
    const QString banner = f.value(10);
    const int banner_width = ToIntOr0(f.value(11));

    auto inner = std::make_shared<THTMLTable>(Attrs(A<THTMLFontColor>(kRed), A<THTMLBorder>(0),
                                                    A<THTMLCellSpacing>(1), A<THTMLCellPadding>(5),
                                                    A<THTMLWidthProc>(100)));
    table->AddTag(std::make_shared<THTMLTableRow>())
        ->AddTag(std::make_shared<THTMLTableCell>(Attrs(A<THTMLWidthProc>(100))))
        ->AddTag(inner);
    auto first_row = inner->AddTag(std::make_shared<THTMLTableRow>());
    auto name_cell = first_row->AddTag(std::make_shared<THTMLTableCell>(
        Attrs(A<THTMLVAlign>(QStringLiteral("center")), A<THTMLWidthProc>(40))));
    THTMLTagPtr text_cell = name_cell;
    THTMLTagPtr banner_text_cell;
    if (!banner.isEmpty() && banner_width < 251) {
      auto banner_table = name_cell->AddTag(std::make_shared<THTMLTable>(
          Attrs(A<THTMLFontColor>(kRed), A<THTMLBorder>(0), A<THTMLCellSpacing>(1),
                A<THTMLCellPadding>(10), A<THTMLWidthProc>(100))));
      auto banner_row = banner_table->AddTag(std::make_shared<THTMLTableRow>());
      banner_row
          ->AddTag(
              std::make_shared<THTMLTableCell>(Attrs(A<THTMLVAlign>(QStringLiteral("center")))))
          ->AddTag(TOrvexHTMLGenerator::NewImage(QStringLiteral("res://") + banner, 0, 0));
      text_cell = banner_row->AddTag(
          std::make_shared<THTMLTableCell>(Attrs(A<THTMLVAlign>(QStringLiteral("center")))));
      banner_text_cell = text_cell;
    }
    const THTMLTagPtr name =
        bez_wyboru ? Text(QStringLiteral("<b>") + f.value(2) + QStringLiteral("</b><br>"))
                   : TOrvexHTMLGenerator::NewLink(
                         choose, QStringLiteral("<u>") + f.value(2) + QStringLiteral("</u><br>"));
    text_cell->AddTag(
        Paragraph({}, QStringLiteral("p"),
                  {name, f.value(3) + QStringLiteral("<br>") + f.value(4) + u' ' + f.value(5)}));

    std::vector<TOrvexHTMLGenerator::TContent> contacts{QStringLiteral("<b>KRS:</b> ") +
                                                        f.value(1)};
    if (!f.value(6).isEmpty())
      contacts.emplace_back(QStringLiteral("<br><b>tel.:</b> ") + f.value(6));
    if (!f.value(14).isEmpty())
      contacts.emplace_back(QStringLiteral("<br><b>fax:</b> ") + f.value(14));
    if (const QString www = f.value(8); !www.isEmpty()) {
      const QString target =
          www.left(5).toUpper() == QStringLiteral("HTTP:") ? www : QStringLiteral("http://") + www;
      contacts.emplace_back(QStringLiteral("<br>"));
      contacts.emplace_back(TOrvexHTMLGenerator::NewLink(
          target,
          ShortenText(RemoveTexts(www, {QStringLiteral("http://")}), 25, QStringLiteral("..."))));
    }
    if (const QString mail = f.value(7); !mail.isEmpty()) {
      contacts.emplace_back(QStringLiteral("<br>"));
      contacts.emplace_back(TOrvexHTMLGenerator::NewLink(
          QStringLiteral("mailto:") + mail, ShortenText(mail, 25, QStringLiteral("..."))));
    }
    auto krs_cell = first_row->AddTag(
        std::make_shared<THTMLTableCell>(Attrs(A<THTMLVAlign>(QStringLiteral("center")))));
    krs_cell->AddTag(Paragraph({}, QStringLiteral("p"), contacts));

    if (!banner.isEmpty() && banner_width >= 251) {
      inner->AddTag(std::make_shared<THTMLTableRow>())
          ->AddTag(std::make_shared<THTMLTableCell>(
              Attrs(A<THTMLAlign>(QStringLiteral("center")), A<THTMLColSpan>(2))))
          ->AddTag(
              Paragraph(Attrs(A<THTMLAlign>(QStringLiteral("center"))), QStringLiteral("p"),
                        {TOrvexHTMLGenerator::NewImage(QStringLiteral("res://") + banner, 0, 0)}));
    }
    THTMLTagPtr description_cell;
    if (!f.value(9).isEmpty()) {
      description_cell = inner->AddTag(std::make_shared<THTMLTableRow>())
                             ->AddTag(std::make_shared<THTMLTableCell>(Attrs(A<THTMLColSpan>(2))));
      const QString description = RemoveTexts(
          DajTextOPP(index), {QStringLiteral("size=\"5\""), QStringLiteral("size=\"4\""),
                              QStringLiteral("size=\"6\"")});
      description_cell->AddTag(Paragraph({}, QStringLiteral("p"), {description}));
    }
    if (f.value(19).isEmpty()) {
      if (!bez_wyboru) {
        const THTMLTagPtr target =
            description_cell ? description_cell : (banner_text_cell ? banner_text_cell : krs_cell);
        target->AddTag(Paragraph({}, QStringLiteral("p"),
                                 {TOrvexHTMLGenerator::NewLink(choose, choose_text)}));
      }
    } else {
      const QString info =
          HTAExists(f.value(1)) ? QStringLiteral("cmd://OpenHTA.") + f.value(1) : f.value(18);
      auto cell = inner->AddTag(std::make_shared<THTMLTableRow>())
                      ->AddTag(std::make_shared<THTMLTableCell>(Attrs(A<THTMLColSpan>(2))));
      if (bez_wyboru)
        cell->AddTag(
            Paragraph({}, QStringLiteral("p"), {TOrvexHTMLGenerator::NewLink(info, more_info)}));
      else
        cell->AddTag(Paragraph(
            {}, QStringLiteral("p"),
            {TOrvexHTMLGenerator::NewLink(
                 info, QStringLiteral("<ul><li>") + more_info + QStringLiteral("</li>")),
             TOrvexHTMLGenerator::NewLink(
                 choose, QStringLiteral("<li>") + choose_text + QStringLiteral("</li></ul>"))}));
    }
  }
  big->AddTag(table);
  if (krs.isEmpty()) big->AddTag(Text(MakeOPPPager(page)));
  return generator.GetText();
}

}  // namespace app
