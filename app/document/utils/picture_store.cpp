/*
 * Keeps named pictures with a count of their users, in one shared manager that the first
 * RegisterPicture creates. Registering a held name adds a user, and unregistering takes one away
 * until the record is deleted. Lookups hand out plain pointers that the store still owns, so they
 * last only while a user remains and the manager is not cleared. Living registration logs form a
 * chain through FOuter, with the innermost at its head.
 */
#include "app/document/utils/picture_store.h"

#include "app/document/fields/text_keys.h"

namespace app {
namespace {

std::unique_ptr<TPictureManager>& SharedManager() {
  static std::unique_ptr<TPictureManager> manager;
  return manager;
}

TPictureRegistrationLog*& CurrentPictureLog() {
  static TPictureRegistrationLog* log = nullptr;
  return log;
}

}  // namespace

TPictureManager::TPictureManager() {
  FList.SetCaseSensitive(false);
  FList.SetDuplicates(vaxo::dupIgnore);
  FList.SetSorted(true);
  FList.SetOwnsObjectsOf<TPictureManagerRec>();
}

TPictureManager::~TPictureManager() = default;

int TPictureManager::Add(std::unique_ptr<TFormPicture> Picture, const QString& PictureName) {
  if (!Picture || PictureName.isEmpty()) return -1;
  // The picture held first stays; the one passed in is discarded even if its content differs.
  if (TPictureManagerRec* rec = RecByName(PictureName)) {
    ++rec->UserCount;
    return -1;
  }
  auto rec = std::make_unique<TPictureManagerRec>();
  rec->Picture = std::move(Picture);
  rec->UserCount = 1;
  rec->PictureName = PictureName;
  // Ownership passes to the list here. The key must be made by KeyText, as Find looks names up in
  // that form.
  FList.AddObject(KeyText(PictureName), rec.release());
  return -1;
}

int TPictureManager::Add(const QByteArray& PictureData, TPictureType PictureType,
                         const QString& PictureName) {
  if (PictureData.isEmpty() || PictureName.isEmpty()) return -1;
  if (TPictureManagerRec* rec = RecByName(PictureName)) {
    ++rec->UserCount;
    return -1;
  }
  auto picture = std::make_unique<TFormPicture>();
  picture->Type = PictureType;
  // Other kinds are still stored and counted, but without their bytes.
  if (PictureType == pt_Metafile) picture->Data = PictureData;
  return Add(std::move(picture), PictureName);
}

void TPictureManager::Remove(const QString& PictureName) {
  int i = 0;
  if (!FList.Find(KeyText(PictureName), i)) return;
  TPictureManagerRec* rec = FList.ObjectAs<TPictureManagerRec>(i);
  if (rec->UserCount > 0) --rec->UserCount;
  // After three registrations of one name, the third removal deletes the record and its picture
  // with it.
  if (rec->UserCount == 0) FList.Delete(i);
}

TPictureManagerRec* TPictureManager::RecByName(const QString& PictureName) const {
  int i = 0;
  return FList.Find(KeyText(PictureName), i) ? FList.ObjectAs<TPictureManagerRec>(i) : nullptr;
}

TFormPicture* TPictureManager::PictureByName(const QString& PictureName) const {
  TPictureManagerRec* rec = RecByName(PictureName);
  return rec ? rec->Picture.get() : nullptr;
}

void TPictureManager::Clear() { FList.Clear(); }

void RegisterPicture(const QString& HexData, TPictureType PictureType, const QString& PictureName) {
  // Written before the store looks at the name, so repeated uses are logged too and replaying the
  // log restores the same counts.
  if (CurrentPictureLog()) CurrentPictureLog()->Add({HexData, PictureType, PictureName});
  if (!SharedManager()) SharedManager() = std::make_unique<TPictureManager>();
  SharedManager()->Add(QByteArray::fromHex(HexData.toLatin1()), PictureType, PictureName);
}

void UnregisterPicture(const QString& PictureName) {
  if (SharedManager()) SharedManager()->Remove(PictureName);
}

TFormPicture* SharedPictureByName(const QString& PictureName) {
  return SharedManager() ? SharedManager()->PictureByName(PictureName) : nullptr;
}

// Logs must end in the reverse order of their creation, because each destructor puts its
// predecessor back.
TPictureRegistrationLog::TPictureRegistrationLog() : FOuter(CurrentPictureLog()) {
  CurrentPictureLog() = this;
}

TPictureRegistrationLog::~TPictureRegistrationLog() { CurrentPictureLog() = FOuter; }

}  // namespace app
