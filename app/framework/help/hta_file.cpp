#include "app/framework/help/hta_file.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <string>

#include "app/framework/util/text/code_page.h"
#include "shared/document_container.h"
#include "shared/exception.h"

namespace app {

namespace {

constexpr char kHtaMagic[] = "HTA01";
constexpr int kHtaLengthDigits = 6;

[[noreturn]] void ThrowHtaDamaged() {
  throw vaxo::Exception("Wystapił błąd odczytu tekstu pomocy.");
}

[[noreturn]] void ThrowHtaNotFound(const QString& name) {
  throw vaxo::Exception("Nie odnaleziono danych " + name.toStdString() + ".");
}

bool HtaIsContainerImage(const QByteArray& bytes) {
  return bytes.size() >= 6 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xFF &&
         static_cast<unsigned char>(bytes[2]) == 0xFF && bytes.mid(3, 3) == "K3V";
}

// The name's 8-bit bytes read as UTF-8; empty when they are not UTF-8.
QString HtaNameAsUtf8(const QString& name) {
  const QByteArray bytes = StringToAnsi(name);
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(bytes);
  return decoder.hasError() ? QString() : text;
}

QString HtaUnderscoreBeforeDot(const QString& name) {
  const qsizetype dot = name.indexOf(u'.');
  if (dot < 0) return QString();
  QString result = name;
  result.insert(dot, u'_');
  return result;
}

}  // namespace

void tHTAFile::LoadFromStream(QIODevice* stream) {
  if (stream == nullptr) return;
  stream->seek(0);
  HTAStream.clear();
  HTAList.clear();
  const QByteArray bytes = stream->readAll();
  stream->seek(0);
  if (HtaIsContainerImage(bytes)) {
    auto container =
        vaxo::TK3VFile::CreateInMemory(std::string_view(bytes.constData(), bytes.size()), false);
    if (container->Err() != 0) ThrowHtaDamaged();
    container->First();
    if (container->Eof()) ThrowHtaDamaged();
    std::string data;
    std::string id = container->LoadBlock(data);
    if (container->Err() != 0) ThrowHtaDamaged();
    HTAStream = QByteArray(data.data(), static_cast<qsizetype>(data.size()));
    if (!HTAStream.startsWith(kHtaMagic)) {
      // The program's own welcome and tips archives: every block is a
      // page, named by its block's identifier, in the container's order.
      // The names seen are kept aside, so that many blocks cost no search
      // of the whole index each.
      HTAStream = kHtaMagic;
      QSet<QString> seen;
      for (;;) {
        const QString name = QString::fromStdString(id);
        if (!seen.contains(name.toLower())) {
          seen.insert(name.toLower());
          HTAList << QStringLiteral("%1=%2,%3").arg(name).arg(HTAStream.size()).arg(data.size());
          HTAStream.append(data.data(), static_cast<qsizetype>(data.size()));
        }
        if (container->Eof()) return;
        id = container->LoadBlock(data);
        if (container->Err() != 0) ThrowHtaDamaged();
      }
    }
  } else {
    HTAStream = bytes;
  }
  if (HTAStream.size() < 5 + kHtaLengthDigits || !HTAStream.startsWith(kHtaMagic))
    ThrowHtaDamaged();
  const QByteArray digits = HTAStream.right(kHtaLengthDigits);
  for (char c : digits)
    if (c < '0' || c > '9') ThrowHtaDamaged();
  const qsizetype length = digits.toLongLong();
  const qsizetype index_start = HTAStream.size() - kHtaLengthDigits - length;
  if (index_start < 5) ThrowHtaDamaged();
  const QString index = AnsiToString(HTAStream.mid(index_start, length));
  for (const QString& line : index.split(QStringLiteral("\r\n")))
    if (!line.isEmpty()) HTAList << line;
}

void tHTAFile::LoadFromFile(const QString& file_name) {
  QFile file(file_name);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) ThrowHtaNotFound(file_name);
  LoadFromStream(&file);
}

QString tHTAFile::FindEntry(const QString& entry_name, QString* normalised) const {
  QString name = entry_name;
  name.replace(u'/', u'\\');
  name.replace(QStringLiteral("%20"), QStringLiteral(" "));
  if (normalised != nullptr) *normalised = name;
  const QString as_utf8 = HtaNameAsUtf8(name);
  const QString candidates[] = {name, as_utf8, HtaUnderscoreBeforeDot(name),
                                HtaUnderscoreBeforeDot(as_utf8)};
  for (const QString& candidate : candidates) {
    if (candidate.isEmpty()) continue;
    for (const QString& line : HTAList) {
      const qsizetype eq = line.lastIndexOf(u'=');
      if (eq >= 0 && line.left(eq).compare(candidate, Qt::CaseInsensitive) == 0)
        return line.mid(eq + 1);
    }
  }
  return QString();
}

bool tHTAFile::HasEntry(const QString& entry_name) const {
  return !HTAStream.isEmpty() && !FindEntry(entry_name).isEmpty();
}

QStringList tHTAFile::EntryNames() const {
  QStringList names;
  for (const QString& line : HTAList) names << line.left(line.lastIndexOf(u'='));
  return names;
}

void tHTAFile::CopyToStream(QIODevice& stream, const QString& entry_name) const {
  if (entry_name.isEmpty() || HTAStream.isEmpty()) return;
  QString name;
  const QString value = FindEntry(entry_name, &name);
  if (value.isEmpty()) ThrowHtaNotFound(name);
  const QStringList parts = value.split(u',');
  bool offset_ok = false;
  bool size_ok = false;
  const qlonglong offset = parts.value(0).toLongLong(&offset_ok);
  const qlonglong size = parts.value(1).toLongLong(&size_ok);
  // Compared without adding: an index may name offsets near the largest
  // number, whose sum would overflow.
  if (parts.size() != 2 || !offset_ok || !size_ok || offset < 0 || size < 0 ||
      offset > HTAStream.size() || size > HTAStream.size() - offset)
    ThrowHtaDamaged();
  const QByteArray page = HTAStream.mid(offset, size);
  if (page.startsWith("\xEF\xBB\xBF"))
    stream.write(StringToAnsi(QString::fromUtf8(page.mid(3))));
  else
    stream.write(page);
}

bool tHTAFile::IndexHolds(const QString& entry_name) const {
  for (const QString& line : HTAList)
    if (line.left(line.lastIndexOf(u'=')).compare(entry_name, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

void tHTAFile::AddFromStream(QIODevice& stream, const QString& entry_name) {
  if (IndexHolds(entry_name)) return;
  stream.seek(0);
  const QByteArray data = stream.readAll();
  HTAList << QStringLiteral("%1=%2,%3").arg(entry_name).arg(HTAStream.size()).arg(data.size());
  HTAStream.append(data);
}

void tHTAFile::Clear() {
  HTAStream.clear();
  HTAList.clear();
  FFileName.clear();
}

QByteArray tHTAFile::Build(const std::map<QString, QByteArray>& entries) {
  QByteArray image(kHtaMagic);
  QByteArray index;
  for (const auto& [name, data] : entries) {
    index += StringToAnsi(name) + '=' + QByteArray::number(image.size()) + ',' +
             QByteArray::number(data.size()) + "\r\n";
    image += data;
  }
  image += "\r\n";
  image += index;
  image += QByteArray::number(index.size()).rightJustified(kHtaLengthDigits, '0');
  return image;
}

}  // namespace app
