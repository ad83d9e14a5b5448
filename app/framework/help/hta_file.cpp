#include "app/framework/help/hta_file.h"

#include <QFile>
#include <string>

#include "shared/document_container.h"
#include "shared/exception.h"

namespace app {

void tHTAFile::Load(const QByteArray& image) {
  auto container =
      vaxo::TK3VFile::CreateInMemory(std::string_view(image.constData(), image.size()), false);
  if (container->Err() != 0) throw vaxo::Exception("Uszkodzony plik pomocy.");
  std::map<QString, QByteArray> entries;
  QStringList names;
  container->First();
  while (!container->Eof()) {
    std::string data;
    const std::string id = container->LoadBlock(data);
    if (container->Err() != 0) throw vaxo::Exception("Uszkodzony plik pomocy.");
    const QString name = QString::fromStdString(id);
    if (entries
            .emplace(name.toLower(), QByteArray(data.data(), static_cast<qsizetype>(data.size())))
            .second)
      names << name;
  }
  FEntries = std::move(entries);
  FNames = std::move(names);
}

void tHTAFile::LoadFromStream(QIODevice& stream) { Load(stream.readAll()); }

void tHTAFile::LoadFromFile(const QString& file_name) {
  QFile file(file_name);
  if (!file.open(QIODevice::ReadOnly))
    throw vaxo::Exception("Nie można otworzyć pliku " + file_name.toStdString());
  FFileName = file_name;
  Load(file.readAll());
}

bool tHTAFile::HasEntry(const QString& entry_name) const {
  return FEntries.count(entry_name.toLower()) > 0;
}

void tHTAFile::CopyToStream(QIODevice& stream, const QString& entry_name) const {
  const auto it = FEntries.find(entry_name.toLower());
  if (it == FEntries.end())
    throw vaxo::Exception("Brak strony " + entry_name.toStdString() + " w pliku pomocy.");
  stream.write(it->second);
}

QByteArray tHTAFile::Build(const std::map<QString, QByteArray>& entries) {
  auto container = vaxo::TK3VFile::CreateInMemory();
  for (const auto& [name, data] : entries)
    container->AddBlock(std::string_view(data.constData(), static_cast<std::size_t>(data.size())),
                        true, std::string(), true, name.toStdString());
  const std::string image = container->Image();
  return QByteArray(image.data(), static_cast<qsizetype>(image.size()));
}

}  // namespace app
