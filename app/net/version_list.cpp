#include "app/net/version_list.h"

#include <QBuffer>
#include <QDate>
#include <QTime>
#include <algorithm>

#include "app/framework/util/resources/zlib_data.h"
#include "app/framework/version/version_info.h"
#include "app/net/https_client.h"
#include "app/net/net_config.h"
#include "shared/exception.h"
#include "shared/string_list.h"

namespace app {
namespace {

TSortType& SharedSortType() {
  static TSortType type = stVersion;
  return type;
}

// Versions in the tests of the filter: malformed counts as not greater.
bool Greater(const QString& a, const QString& b) { return CompareVersionTextEx(a, b) == 1; }

TRecordVersion ParseRecord(const QString& line) {
  vaxo::TStringList fields;
  fields.SetStrictDelimiter(true);
  fields.SetCommaText(line.toStdString());
  const auto field = [&fields](int i) {
    return i < fields.Count() ? QString::fromStdString(fields[i]) : QString();
  };
  TRecordVersion record;
  record.wersja = field(0);
  record.url = field(1);
  record.opis = field(2);
  const QString stale = QStringLiteral("05.06.2013 - wersja 1.1.1.0 - ");
  const qsizetype at = record.opis.indexOf(stale);
  if (at >= 0) record.opis.remove(at, stale.size());
  bool number = false;
  const qint64 dos = field(3).trimmed().toLongLong(&number);
  record.data = DosDateTimeText(number ? dos : 0);
  record.AppName = field(4);
  record.sha256 = field(5).trimmed().toLower();
  return record;
}

}  // namespace

QString EscapedDescription(const TRecordVersion& record) { return record.opis.toHtmlEscaped(); }

TListVersions::TListVersions() { SharedSortType() = stVersion; }

TSortType TListVersions::SortType() { return SharedSortType(); }

void TListVersions::SetSortType(TSortType value) { SharedSortType() = value; }

TRecordVersion TListVersions::GetItems(int index) const {
  if (index < 0 || index >= Count()) return {};
  return FVerList[static_cast<std::size_t>(index)];
}

QString TListVersions::AsString() const { return QString(Count(), QLatin1Char('\n')); }

void TListVersions::Filtruj() {
  if (FMainText.isEmpty()) return;
  FVerList.clear();
  QStringList lines = FMainText.split(QLatin1Char('\n'));
  for (QString& line : lines) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  }
  // A final line break adds no record.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (const QString& line : lines) {
    if (line.startsWith(QLatin1String("wersja,plik,opis,data"))) continue;
    FVerList.push_back(ParseRecord(line));
  }
  if (SharedSortType() == stVersion) {
    // Malformed versions compare with nothing; they go last, so that the
    // order stays a strict one.
    std::stable_sort(FVerList.begin(), FVerList.end(), [](const auto& a, const auto& b) {
      quint16 pa[4];
      quint16 pb[4];
      const bool va = ParseVersionTextEx(a.wersja, pa);
      const bool vb = ParseVersionTextEx(b.wersja, pb);
      if (va != vb) return va;
      return va && CompareVersionTextEx(a.wersja, b.wersja) == 1;
    });
  } else {
    std::stable_sort(FVerList.begin(), FVerList.end(),
                     [](const auto& a, const auto& b) { return a.data > b.data; });
  }
  const TFiltr& f = FFiltr;
  for (auto it = FVerList.end(); it != FVerList.begin();) {
    --it;
    const QString& v = it->wersja;
    bool remove = false;
    if (!f.FromVersion.isEmpty() && !f.ToVersion.isEmpty()) {
      remove = !Greater(v, f.FromVersion) || Greater(v, f.ToVersion);
    } else if (!f.FromVersion.isEmpty()) {
      remove = !Greater(v, f.FromVersion);
    } else if (!f.ToVersion.isEmpty()) {
      remove = Greater(v, f.ToVersion);
    }
    const QString& d = it->data;
    if (!remove) {
      if (!f.FromDate.isEmpty() && !f.ToDate.isEmpty()) {
        remove = d <= f.FromDate || d >= f.ToDate;
      } else if (!f.FromDate.isEmpty()) {
        remove = d <= f.FromDate;
      } else if (!f.ToDate.isEmpty()) {
        remove = d >= f.ToDate;
      }
    }
    if (remove) it = FVerList.erase(it);
  }
}

bool ParseVersionTextEx(const QString& text, quint16 parts[4]) {
  for (int i = 0; i < 4; ++i) parts[i] = 0;
  if (text.isEmpty()) return true;
  const QStringList items = text.split(QLatin1Char('.'));
  for (int i = 0; i < 4 && i < items.size(); ++i) {
    bool ok = false;
    const uint value = items[i].toUInt(&ok, 10);
    if (!ok) return false;
    parts[i] = static_cast<quint16>(value);
  }
  return true;
}

int CompareVersionTextEx(const QString& a, const QString& b) {
  quint16 pa[4];
  quint16 pb[4];
  if (!ParseVersionTextEx(a, pa) || !ParseVersionTextEx(b, pb)) return -2;
  for (int i = 0; i < 4; ++i) {
    if (pa[i] != pb[i]) return pa[i] < pb[i] ? -1 : 1;
  }
  return 0;
}

QString DosDateTimeText(qint64 value) {
  const auto date = static_cast<quint32>((value >> 16) & 0xFFFF);
  const auto time = static_cast<quint32>(value & 0xFFFF);
  const QDate day(static_cast<int>((date >> 9) + 1980), static_cast<int>((date >> 5) & 0x0F),
                  static_cast<int>(date & 0x1F));
  const bool timeValid =
      QTime::isValid(static_cast<int>(time >> 11), static_cast<int>((time >> 5) & 0x3F),
                     static_cast<int>((time & 0x1F) * 2));
  if (value < 0 || value > 0xFFFFFFFFLL || !day.isValid() || !timeValid) {
    throw vaxo::Exception(
        QStringLiteral("Nieprawidłowa data w liście wersji: %1").arg(value).toStdString());
  }
  return day.toString(QStringLiteral("yyyy-MM-dd"));
}

QString RunningProgramVersion() {
  // The version built into the program, not what the application object was
  // told: the update server's list is filtered against the installed build.
  const vaxo::IPtr<IVersionInfo> info = GetVersionInfoEx();
  if (!info || !info->GetValid()) return {};
  return info->GetFileVersion();
}

QString VersionListQueryUrl(const QString& productId, const QString& id) {
  QUrl url = UpdateServerUrl();
  url.setPath(QStringLiteral("/external/ask.php"));
  // The identifiers are escaped: they must not change the query's shape.
  const QString query = QStringLiteral("ask=4&p1=%1&p2=0&arch=zip&ID=%2")
                            .arg(QString::fromLatin1(QUrl::toPercentEncoding(productId)),
                                 QString::fromLatin1(QUrl::toPercentEncoding(QLatin1Char('"') + id +
                                                                             QLatin1Char('"'))));
  url.setQuery(query, QUrl::StrictMode);
  return url.toString(QUrl::FullyEncoded);
}

bool GetVersionList(const QString& productId, const QString& id, TListVersions& list,
                    const QByteArray& settingsText) {
  try {
    const QUrl server = UpdateServerUrl();
    if (server.scheme() != QLatin1String("https") || server.host().isEmpty()) return false;
    std::unique_ptr<TMainElHTTPSClient> client = CreateHTTPSClientFromText(settingsText, true);
    client->SetReadTimeout(60000);
    QBuffer body;
    body.open(QIODevice::WriteOnly);
    // Only the server's real answer counts: an error page is no list.
    if (client->Get(VersionListQueryUrl(productId, id), &body) != 200) return false;
    QByteArray text;
    if (!InflateZlib(body.data(), text)) return false;
    if (text.isEmpty()) return false;
    TListVersions::SetSortType(stVersion);
    list.SetAsString(QString::fromUtf8(text));
    list.Filtr().FromVersion = RunningProgramVersion();
    return true;
  } catch (const vaxo::Exception&) {
    return false;
  }
}

}  // namespace app
