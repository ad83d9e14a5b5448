#pragma once
// This year's calculation library loaded from its file as the program loads
// it, dates read and written in the program's form while it is held and
// handed back to the library's own form when it goes.
#include <gtest/gtest.h>

#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/data_transfer_set.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace vaxo::testsupport {

struct TLibraryFile2018 {
  TLibraryFile2018() : module(testpaths::BinDir() + "/VaxoCalc2018Orvex.so") {
    EXPECT_TRUE(module.Loaded()) << module.LastError();
    module.Bind("SetDateFormatSettings", dates);
    module.Bind("CreateDataTransferSet", create);
    if (dates) dates('-', "dd-MM-yyyy");
  }
  ~TLibraryFile2018() {
    if (dates) dates('.', nullptr);
  }
  TLibraryFile2018(const TLibraryFile2018&) = delete;
  TLibraryFile2018& operator=(const TLibraryFile2018&) = delete;

  IPtr<IDataTransferSet> NewSet(TDataTransfer_RodzajRozliczenia kind = rrPodatnika) const {
    IDataTransferSet* raw = nullptr;
    ::calc::RaiseIfFailed(module, create(&raw, kind));
    return IPtr<IDataTransferSet>::Adopt(raw);
  }

  Module module;
  SetDateFormatSettingsFunc dates = nullptr;
  CreateDataTransferSetFunc create = nullptr;
};

}  // namespace vaxo::testsupport
