#pragma once
// The vocabulary of the layout XML: every element class with its names and
// keys, and the three process-wide key registers built from it (documents:
// definitions, documents and designs; graphics: everything inside a design;
// data: the field values of a document).
#include <QString>
#include <QStringList>
#include <vector>

#include "app/layout/core/classes_register.h"

namespace app {

enum class TPlexo2KeyRegister { Documents, Graphics, Data };

struct TVocabularyKey {
  int Code = 0;
  QStringList Names;  // long name first
  std::uint16_t Type = vt_None;
};

struct TVocabularyClass {
  TPlexo2KeyRegister Register = TPlexo2KeyRegister::Graphics;
  QStringList Names;  // long name first
  QString ClassName;
  bool Duplicate = false;
  std::vector<TVocabularyKey> Keys;
};

// In registration order within each register.
const std::vector<TVocabularyClass>& Plexo2Vocabulary();

// Filled on first use, before any layout is read, and never changed after.
const TPlexo2ClassesRegister& DocumentsKeyRegister();
const TPlexo2ClassesRegister& GraphicsKeyRegister();
const TPlexo2ClassesRegister& DataKeyRegister();
const TPlexo2ClassesRegister& KeyRegister(TPlexo2KeyRegister which);

// The class registered under a class name (null when there is none).
TPlexo2BasicClass Plexo2ClassByName(const QString& className);

}  // namespace app
