#pragma once
// The process-wide store of named pictures that a form definition carries:
// the definition reader registers them, picture elements take them by name,
// and a picture is freed when its last user gives it up.
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "shared/string_list.h"

namespace app {

enum TPictureType { pt_Unknown, pt_Metafile };

// The picture's bytes as the definition gave them; a metafile keeps its
// records for the page elements to play, an unknown kind stays empty.
struct TFormPicture {
  TPictureType Type = pt_Unknown;
  QByteArray Data;
};

struct TPictureManagerRec {
  std::unique_ptr<TFormPicture> Picture;
  int UserCount = 0;
  QString PictureName;
};

class TPictureManager {
 public:
  TPictureManager();
  TPictureManager(const TPictureManager&) = delete;
  TPictureManager& operator=(const TPictureManager&) = delete;
  ~TPictureManager();

  // A name already held only gains a user. Both answer -1.
  int Add(std::unique_ptr<TFormPicture> Picture, const QString& PictureName);
  int Add(const QByteArray& PictureData, TPictureType PictureType, const QString& PictureName);
  // One user fewer; the last one frees the picture.
  void Remove(const QString& PictureName);
  TPictureManagerRec* RecByName(const QString& PictureName) const;
  TFormPicture* PictureByName(const QString& PictureName) const;
  void Clear();
  int Count() const { return FList.Count(); }

 private:
  vaxo::TStringList FList;  // name -> record, owned
};

// Registers the hexadecimal picture text of a definition under its name in
// the shared store (created on first use).
void RegisterPicture(const QString& HexData, TPictureType PictureType, const QString& PictureName);
void UnregisterPicture(const QString& PictureName);
// Nil when absent, also before any registration.
TFormPicture* SharedPictureByName(const QString& PictureName);

// One call of RegisterPicture, as the definition reader made it.
struct TPictureRegistration {
  QString HexData;
  TPictureType PictureType = pt_Unknown;
  QString PictureName;
};

// While one is alive, the registrations made are also written down, so that
// a definition kept after one reading can take the same picture uses again
// for every form made from it. The innermost log writes.
class TPictureRegistrationLog {
 public:
  TPictureRegistrationLog();
  TPictureRegistrationLog(const TPictureRegistrationLog&) = delete;
  TPictureRegistrationLog& operator=(const TPictureRegistrationLog&) = delete;
  ~TPictureRegistrationLog();

  void Add(const TPictureRegistration& registration) { FRegistrations.push_back(registration); }
  std::vector<TPictureRegistration> Take() { return std::move(FRegistrations); }

 private:
  TPictureRegistrationLog* FOuter;
  std::vector<TPictureRegistration> FRegistrations;
};

}  // namespace app
