#pragma once
// How the pages of form documents (small pages) go onto printer sheets
// (large pages): per sheet the document, its form, the rotation, the scale
// and the correction set; per small page the page shown, its rotation and
// its place. Sheets are shared between setups by reference count, so that
// the print document's copy and the viewer's setup see the same settings.
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

#include "app/layout/units/layout_types.h"

namespace app {

enum TPageScaleMethod : std::int32_t {
  psm_auto = 0,
  psm_orginal = 1,
  psm_scale = 2,
  psm_Justify = 3,
  psm_ProportionalJustify = 4,
};

struct TRPageSetup_ {
  std::int32_t PageDefID = 0;  // 0: the empty half of a dual-page pair
  std::int32_t PageAngle = 0;  // tenths of a degree
  QPoint PagePos;              // 0.01 mm
  QPoint PagePosCorrect;       // the user's correction, added to PagePos
  friend bool operator==(const TRPageSetup_&, const TRPageSetup_&) = default;
};
using TRPageSetup = std::vector<TRPageSetup_>;

struct TRLargePageRec {
  std::int32_t PageAngle = 0;
  TScaleXY Scale;
  TPageScaleMethod ScaleMethod = psm_auto;
  TRPageSetup SmallPages;
  QString FieldCorrectID;
  friend bool operator==(const TRLargePageRec&, const TRLargePageRec&) = default;
};

class TRLargePages {
 public:
  void AddRef() { ++RefCount; }
  // The last holder frees the sheet.
  void ReleaseRef();
  int RefCountValue() const { return RefCount; }

  void ClearOrgModified() { FOrgRec = Snapshot(); }
  void ClearLastModified() { FLastRec = Snapshot(); }
  bool OrgModified() const { return Differs(FOrgRec); }
  bool LastModified() const { return Differs(FLastRec); }
  // Copies the settings, not the snapshots, the count or IsDataLoaded.
  void Assign(const TRLargePages& source);

  QString FieldCorrectID;
  QString FormulDefSymbol;
  QString FormulDefVersion;
  bool IsDataLoaded = false;
  std::int32_t PageAngle = 0;
  TScaleXY Scale;
  TPageScaleMethod ScaleMethod = psm_auto;
  TRPageSetup SmallPages;

 private:
  TRLargePageRec Snapshot() const;
  bool Differs(const TRLargePageRec& rec) const;

  TRLargePageRec FLastRec;
  TRLargePageRec FOrgRec;
  int RefCount = 0;
};

class TPagesSetup {
 public:
  TPagesSetup() = default;
  TPagesSetup(const TPagesSetup&) = delete;
  TPagesSetup& operator=(const TPagesSetup&) = delete;
  ~TPagesSetup();

  int Count() const { return static_cast<int>(FLargePages.size()); }
  int New();
  int Add(TRLargePages* pageSetup);
  void Delete(int index);
  void Clear();
  void ClearModified();
  bool Modified() const;
  int PageCount(int index) const;
  QString GetFieldCorrectID(const QString& aFormulDataID) const;
  void SetFieldCorrectID(const QString& aFormulDataID, const QString& value);
  // Shares the source's sheets; the document IDs are copied.
  void Assign(const TPagesSetup& source);

  TRLargePages* LargePage(int index) const;
  QString FormulDataID(int index) const;
  void SetFormulDataID(int index, const QString& value);
  QString FormulDefSymbol(int index) const;
  void SetFormulDefSymbol(int index, const QString& value);
  QString FormulDefVersion(int index) const;
  void SetFormulDefVersion(int index, const QString& value);
  std::int32_t LargePageAngle(int index) const;
  void SetLargePageAngle(int index, std::int32_t value);
  TScaleXY LargePageScale(int index) const;
  void SetLargePageScale(int index, const TScaleXY& value);
  TPageScaleMethod PageScaleMethod(int index) const;
  void SetPageScaleMethod(int index, TPageScaleMethod value);
  // The sheet's settings as the comma text the print window stores.
  QString PagesSetupData(int index) const;
  void SetPagesSetupData(int index, const QString& value);

  std::int32_t PageDefID(int index, int smallPageIndex) const;
  void SetPageDefID(int index, int smallPageIndex, std::int32_t value);
  std::int32_t PageAngle(int index, int smallPageIndex) const;
  void SetPageAngle(int index, int smallPageIndex, std::int32_t value);
  QPoint PagePos(int index, int smallPageIndex) const;
  void SetPagePos(int index, int smallPageIndex, QPoint value);
  QPoint PagePosCorrect(int index, int smallPageIndex) const;
  void SetPagePosCorrect(int index, int smallPageIndex, QPoint value);

 private:
  struct Entry {
    TRLargePages* SetupData = nullptr;  // one reference held
    QString FormulDataID;
  };
  const TRPageSetup_* SmallPage(int index, int smallPageIndex) const;
  TRPageSetup_* SmallPageForWrite(int index, int smallPageIndex);

  std::vector<Entry> FLargePages;
};

}  // namespace app
