/*
 * Renders a tree of tags as HTML text by recursion: a container tag writes its opening, its
 * attributes, its children's text and its closing, and the generator joins the top-level tags.
 * Integer and string attributes share one name="value" form and differ in the virtual Name and
 * Value. The factory methods build tags without adding them, so the caller must pass the result to
 * Add or to a parent's AddTag. No rendered text is cached, so changes to the tree show in the next
 * GetText.
 */
#include "app/framework/html/orvex_html_generator.h"

#include <typeinfo>

namespace app {

namespace {
// The generator's GetText folds pairs of exactly this character; another line end here would leave
// the doubled breaks in the page.
const QString kNL = QStringLiteral("\n");
}  // namespace

bool TOrvexHTMLIntegerAttribute::CompareTo(const TOrvexHTMLAttribute& other) const {
  // The exact class counts, so a THTMLWidth of 50 and a THTMLWidthProc of 50 differ though both
  // hold 50. The check also makes the cast after it valid.
  return typeid(*this) == typeid(other) &&
         static_cast<const TOrvexHTMLIntegerAttribute&>(other).FAttr == FAttr;
}

QString TOrvexHTMLIntegerAttribute::GetText() const {
  return Name() + QStringLiteral("=\"") + Value() + u'"';
}

bool TOrvexHTMLStringAttribute::CompareTo(const TOrvexHTMLAttribute& other) const {
  return typeid(*this) == typeid(other) &&
         static_cast<const TOrvexHTMLStringAttribute&>(other).FAttr == FAttr;
}

QString TOrvexHTMLStringAttribute::GetText() const {
  return Name() + QStringLiteral("=\"") + FAttr + u'"';
}

QString THTMLFontColor::Value() const {
  // The mask drops what lies above the 24 colour bits and the padding keeps six digits: 255 gives
  // "#0000FF".
  return u'#' + QStringLiteral("%1").arg(FAttr & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

bool THTMLContent::CompareTo(const TOrvexHTMLAttribute& other) const {
  if (typeid(*this) != typeid(other)) return false;
  const auto& o = static_cast<const THTMLContent&>(other);
  return o.FContent == FContent && o.FCharset == FCharset;
}

QString THTMLContent::GetText() const {
  return QStringLiteral("content=\"") + FContent + QStringLiteral("; charset=") + FCharset + u'"';
}

TOrvexHTMLTag::TOrvexHTMLTag(TOrvexHTMLAttributeList attributes)
    : FAttributes(std::move(attributes)) {}

// The tag must not be null and must not contain this one, since rendering follows every child: a
// cycle would recurse without end and keep its members alive.
THTMLTagPtr TOrvexHTMLTag::AddTag(THTMLTagPtr tag) {
  FAgregateTags.push_back(tag);
  return tag;
}

void TOrvexHTMLTag::AddTags(const std::vector<THTMLTagPtr>& tags) {
  for (const THTMLTagPtr& tag : tags) AddTag(tag);
}

TOrvexHTMLAttribute& TOrvexHTMLTag::AddAttr(std::unique_ptr<TOrvexHTMLAttribute> attribute) {
  FAttributes.push_back(std::move(attribute));
  // The reference survives further AddAttr calls, because a growing list moves only the pointers.
  return *FAttributes.back();
}

QString TOrvexHTMLTag::AttributesText() const {
  QString text;
  for (const auto& attribute : FAttributes) text += u' ' + attribute->GetText();
  return text;
}

QString TOrvexHTMLTag::ChildrenText() const {
  QString text;
  for (const THTMLTagPtr& tag : FAgregateTags) text += tag->GetText();
  return text;
}

QString THTMLhtml::GetText() const {
  return QStringLiteral("<html>") + kNL + ChildrenText() + kNL + QStringLiteral("</html>");
}

QString THTMLHead::GetText() const {
  return QStringLiteral("<head>") + kNL + ChildrenText() + kNL + QStringLiteral("</head>") + kNL;
}

QString THTMLMeta::GetText() const { return QStringLiteral("<meta ") + AttributesText() + u'>'; }

QString THTMLTitle::GetText() const {
  return QStringLiteral("<title>") + FText + QStringLiteral("</title>");
}

QString THTMLBody::GetText() const {
  return QStringLiteral("<body") + AttributesText() + u'>' + kNL + ChildrenText() + kNL +
         QStringLiteral("</body>") + kNL;
}

QString THTMLTable::GetText() const {
  return QStringLiteral("<table") + AttributesText() + u'>' + kNL + ChildrenText() + kNL +
         QStringLiteral("</table>") + kNL;
}

QString THTMLTableRow::GetText() const {
  return QStringLiteral("<tr") + AttributesText() + u'>' + kNL + ChildrenText() + kNL +
         QStringLiteral("</tr>") + kNL;
}

QString THTMLTableCell::GetText() const {
  return QStringLiteral("<td") + AttributesText() + u'>' + kNL + ChildrenText() +
         QStringLiteral("</td>") + kNL;
}

QString THTMLParagraph::GetText() const {
  // Neighbouring paragraphs meet with two line feeds, which the generator's GetText makes one.
  return kNL + u'<' + FType + AttributesText() + u'>' + ChildrenText() + QStringLiteral("</") +
         FType + u'>' + kNL;
}

QString THTMLLink::GetText() const {
  return QStringLiteral("<a") + AttributesText() + u'>' + ChildrenText() + QStringLiteral("</a>");
}

QString THTMLImage::GetText() const { return QStringLiteral("<img") + AttributesText() + u'>'; }

QString THTMLBig::GetText() const {
  return QStringLiteral("<big>") + ChildrenText() + QStringLiteral("</big>");
}

QString THTMLStrong::GetText() const {
  return QStringLiteral("<strong>") + ChildrenText() + QStringLiteral("</strong>");
}

THTMLText::THTMLText(const QString& text) : FText(text) {
  // Pairs are replaced from the left, so "<<<" becomes "&lt;&lt;<". A single "<" stays as written,
  // which lets markup in a text through.
  FText.replace(QStringLiteral("<<"), QStringLiteral("&lt;&lt;"));
}

QString THTMLSpace::GetText() const {
  return FCount > 0 ? QStringLiteral("&nbsp;").repeated(FCount) : QString();
}

THTMLTagPtr TOrvexHTMLGenerator::Add(THTMLTagPtr tag) {
  FTagList.push_back(tag);
  return tag;
}

THTMLTagPtr TOrvexHTMLGenerator::NewLink(const QString& ALink, const QString& AText) {
  auto link = std::make_shared<THTMLLink>(Attrs(std::make_unique<THTMLHRef>(ALink)));
  // The label passes through THTMLText, so its "<<" is escaped, while the address goes out as
  // given.
  link->AddTag(std::make_shared<THTMLText>(AText));
  return link;
}

THTMLTagPtr TOrvexHTMLGenerator::NewImage(const QString& source, int AWidth, int AHeight) {
  auto image = std::make_shared<THTMLImage>(Attrs(std::make_unique<THTMLSource>(source)));
  if (AWidth > 0) image->AddAttr(std::make_unique<THTMLWidth>(AWidth));
  if (AHeight > 0) image->AddAttr(std::make_unique<THTMLHeight>(AHeight));
  return image;
}

// A tag among the contents is shared with the paragraph, not copied, so a later change to it shows
// here too.
THTMLTagPtr TOrvexHTMLGenerator::NewParagraph(TOrvexHTMLAttributeList attributes,
                                              const QString& type,
                                              const std::vector<TContent>& contents) {
  auto paragraph = std::make_shared<THTMLParagraph>(std::move(attributes), type);
  for (const TContent& item : contents) {
    if (const int* count = std::get_if<int>(&item))
      paragraph->AddTag(std::make_shared<THTMLSpace>(*count));
    else if (const QString* text = std::get_if<QString>(&item))
      paragraph->AddTag(std::make_shared<THTMLText>(*text));
    else if (const THTMLTagPtr* tag = std::get_if<THTMLTagPtr>(&item))
      paragraph->AddTag(*tag);
  }
  return paragraph;
}

QString TOrvexHTMLGenerator::GetText() const {
  QString text;
  for (const THTMLTagPtr& tag : FTagList) text += tag->GetText();
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Each pair is taken once, without looking back at the result: three line feeds become two,
    // and four become two. Tables need this, as a cell ends with a line feed and its row adds
    // another before its closing tag.
    if (text[i] == u'\n' && i + 1 < text.size() && text[i + 1] == u'\n') {
      result += u'\n';
      ++i;
      continue;
    }
    result += text[i];
  }
  return result;
}

}  // namespace app
