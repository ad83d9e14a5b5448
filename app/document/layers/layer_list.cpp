#include "app/document/layers/layer_list.h"

#include <QSet>
#include <cstdint>

#include "app/document/data/formul_data.h"
#include "app/document/source/source_element.h"
#include "shared/exception.h"

namespace app {

namespace {
std::string LayerKey(const QString& s) { return s.toStdString(); }
}  // namespace

TLayerList::TLayerList(TFormulData* AFormulData) : FFormulData(AFormulData) {
  FList.SetCaseSensitive(false);
  FList.SetDuplicates(dupIgnore);
  FList.SetSorted(true);
}

void TLayerList::SetFormulData(TFormulData* d) {
  if (d == FFormulData) return;
  FFormulData = d;
  Refresh();
}

void TLayerList::Refresh() {
  FList.Clear();
  if (!FFormulData) return;
  const TSourceElementList& elements = FFormulData->Elements();
  // Thousands of elements share a few layers: a name already listed would
  // be ignored by the list anyway, so it is not converted and looked up
  // again.
  QSet<QString> listed;
  for (int i = 0; i < elements.Count(); ++i) {
    const TSourceElement* e = elements.GetSource(i);
    if (e->LayerId == 0 || e->LayerName.isEmpty()) continue;
    if (listed.contains(e->LayerName)) continue;
    listed.insert(e->LayerName);
    FList.AddObject(LayerKey(e->LayerName),
                    reinterpret_cast<void*>(static_cast<std::intptr_t>(e->LayerId)));
  }
}

QString TLayerList::GetLayerName(int index) const {
  return QString::fromStdString(FList.Strings(index));
}

void TLayerList::SetLayerName(int index, const QString& Value) {
  FList.SetStrings(index, LayerKey(Value));
}

int TLayerList::GetLayerId(int index) const {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(FList.Objects(index)));
}

void TLayerList::SetLayerId(int index, int Value) {
  FList.SetObjects(index, reinterpret_cast<void*>(static_cast<std::intptr_t>(Value)));
}

int TLayerList::GetLayerIdByName(const QString& LName) const {
  const int i = FList.IndexOf(LayerKey(LName));
  return i < 0 ? 0 : GetLayerId(i);
}

void TActiveLayers::DeleteLayer(int LayerId) {
  int index = 0;
  if (Find(LayerId, index)) Delete(index);
}

TLayersCorrects::TLayersCorrects() : FIni(std::make_unique<TFastMemIniFile>(QString())) {}

TLayersCorrects::~TLayersCorrects() = default;

void TLayersCorrects::LoadFromStrings(const QStringList& AStrings) {
  // The strings land among the file's new sections, which a plain Clear
  // leaves: without ClearNew a reload would keep the previous corrections.
  FIni->Clear();
  FIni->ClearNew();
  FIni->SetStrings(AStrings);
  FSections.clear();
  FIni->ReadSections(FSections);
}

int TLayersCorrects::IndexOf(const QString& CorrectName) const {
  for (int i = 0; i < FSections.size(); ++i)
    if (FSections.at(i).compare(CorrectName, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString TLayersCorrects::GetCorrectCaption(int index) {
  const QString section = GetCorrectName(index);
  return FIni->ReadString(section, QStringLiteral("caption"),
                          FIni->ReadString(section, QStringLiteral("nazwa"), QString()));
}

const TIntegerList& TLayersCorrects::GetIdLayers(int index) {
  IdLayersList.Clear();
  const QString text =
      FIni->ReadString(GetCorrectName(index), QStringLiteral("IdLayers"), QStringLiteral("2"));
  try {
    IdLayersList.SetCommaText(text);
  } catch (const vaxo::Exception&) {
    // A correction with a damaged layer list is never offered.
    IdLayersList.Clear();
  }
  return IdLayersList;
}

void TLayersCorrects::ReadSectionValues(const QString& Section, QStringList& Strings) {
  FIni->ReadSectionValues(Section, Strings);
}

}  // namespace app
