// The help and legal-basis texts of the calculation library made
// displayable, and the help frames' provider of legal-basis pages.
#include <QBuffer>
#include <optional>
#include <string>

#include "app/modules/formula/year_and_limit_tags.h"
#include "app/modules/library/calc_library.h"
#include "shared/codepage1250.h"
#include "shared/exception.h"

namespace app {
namespace {

// Text put inside a double-quoted attribute.
QString AttributeEscaped(QString text) {
  text.replace(u'"', QStringLiteral("&quot;"));
  return text;
}

}  // namespace

std::string Cp1250WithReferences(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const char32_t cp : text.toUcs4()) {
    if (const std::optional<unsigned char> b = vaxo::CodePointToCp1250(cp))
      bytes += static_cast<char>(*b);
    else
      bytes += "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ';';
  }
  return bytes;
}

QString TVaxoUtilsGlobalRec::ConvertAnalytics(QString Text) const {
  if (Text.contains(QStringLiteral("<ConvertGUID"), Qt::CaseInsensitive)) {
    Text.replace(QStringLiteral("<ConvertGUID"), QStringLiteral("<a"), Qt::CaseInsensitive);
    Text.replace(QStringLiteral("</ConvertGUID"), QStringLiteral("</a"), Qt::CaseInsensitive);
  }

  // A link with a citation as its target and a GUID in braces as its text
  // gets the GUID in front of the citation as its target and shows the
  // citation.
  static const QString kLink = QStringLiteral("<a href=\""), kGuidText = QStringLiteral("\">{"),
                       kEnd = QStringLiteral("</a>");
  for (qsizetype at = Text.indexOf(kLink); at >= 0; at = Text.indexOf(kLink, at + 1)) {
    const qsizetype hrefStart = at + kLink.size();
    const qsizetype hrefEnd = Text.indexOf(kGuidText, hrefStart);
    if (hrefEnd < 0) break;
    const QString href = Text.mid(hrefStart, hrefEnd - hrefStart);
    // The braces open the text of a later tag: this link is an ordinary one.
    if (href.contains(u'>') || href.contains(u'"')) continue;
    const qsizetype textStart = hrefEnd + 2;
    const qsizetype textEnd = Text.indexOf(kEnd, textStart);
    if (textEnd < 0) break;
    const QString linkText = AttributeEscaped(Text.mid(textStart, textEnd - textStart));
    Text.replace(textStart, textEnd - textStart, href);
    Text.insert(hrefStart, linkText);
    at = textStart + linkText.size() + href.size();  // past the rewritten link
  }

  // The position of a path as printed; "?" for a path the library does not
  // know.
  const auto number = [this](const QString& path) {
    QString n;
    try {
      n = ConvertAnalyticToFieldNumberText(path);
    } catch (const vaxo::Exception&) {
    }
    return n.isEmpty() ? QStringLiteral("?") : n.toHtmlEscaped();
  };
  static const QString kNrOpen = QStringLiteral("<nr_pola>"),
                       kNrClose = QStringLiteral("</nr_pola>");
  for (qsizetype at = Text.indexOf(kNrOpen); at >= 0;) {
    const qsizetype close = Text.indexOf(kNrClose, at + kNrOpen.size());
    if (close < 0) break;
    const QString path = Text.mid(at + kNrOpen.size(), close - at - kNrOpen.size());
    Text.replace(at, close + kNrClose.size() - at, number(path));
    at = Text.indexOf(kNrOpen, at);
  }
  for (qsizetype at = Text.indexOf(QStringLiteral("<{")); at >= 0;
       at = Text.indexOf(QStringLiteral("<{"))) {
    const qsizetype close = Text.indexOf(u'>', at + 2);
    if (close < 0) break;
    Text.replace(at, close + 1 - at, number(Text.mid(at + 2, close - at - 2)));
  }

  TLimitPodatkowyAsText limit;
  if (LimitPodatkowyAsText)
    limit = [this](const std::string& id, int year) {
      return LimitPodatkowyAsTextOf(QString::fromStdString(id), year).toHtmlEscaped().toStdString();
    };
  return QString::fromStdString(
      ConvertRokPodatkowyInString(ConvertLimitPodatkowyInString(Text.toStdString(), limit)));
}

QString TVaxoUtilsGlobalRec::ConvertPomocToHTML(QString Text) const {
  Text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  Text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  // The GUID written as a link's text changes places with the citation
  // written as its target.
  for (qsizetype from = 0;;) {
    const qsizetype tag = Text.indexOf(QStringLiteral(">{"), from);
    if (tag < 0) break;
    const qsizetype p = tag + 1;
    from = p + 1;
    const qsizetype close = Text.indexOf(QStringLiteral("}<"), p);
    if (close < 0) continue;
    const qsizetype q2 = Text.lastIndexOf(u'"', p - 1);
    const qsizetype q1 = q2 > 0 ? Text.lastIndexOf(u'"', q2 - 1) : -1;
    if (q1 < 0) continue;
    const QString block = AttributeEscaped(Text.mid(p, close + 1 - p));
    const qsizetype blockSize = close + 1 - p;
    const QString between = Text.mid(q1 + 1, q2 - q1 - 1);
    Text.replace(p, blockSize, between);
    Text.replace(q1 + 1, between.size(), block);
    from += block.size() - between.size();  // the same place in the changed text
  }
  return ConvertAnalytics(Text);
}

bool PodstawaPrawnaLinkHandler(const QString& Name, QIODevice& Stream, bool& Handled) {
  Handled = false;
  if (Name.size() < 2 || !Name.startsWith(u'{') || !Name.endsWith(u'}')) return false;
  Handled = true;
  QString text;
  if (const TVaxoUtilsGlobalRec* rec = UtilsGlobalRecOrNull()) {
    try {
      text = rec->PodstawaPrawnaOf(Name, QString(), nullptr);
    } catch (const vaxo::Exception&) {
      // A text the library cannot give is no page.
    }
  }
  if (text.isEmpty()) {
    if (auto* buffer = qobject_cast<QBuffer*>(&Stream)) {
      buffer->buffer().clear();
      buffer->seek(0);
    }
    return false;
  }
  const std::string bytes = Cp1250WithReferences(text);
  return Stream.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
         static_cast<qint64>(bytes.size());
}

}  // namespace app
