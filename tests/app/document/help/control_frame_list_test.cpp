#include "app/document/help/control_frame_list.h"

#include <gtest/gtest.h>

#include "app/document/fields/formul_field.h"

namespace app {
namespace {

TEST(ControlFrameList, AddOrReplaceKeepsTheCount) {
  TFormulField a, b;
  TControlFrameList l;
  l.Add(&a, cf_dash);
  l.Add(&b, cf_select);
  l.AddOrReplace(&a, cf_select);
  EXPECT_EQ(l.Count(), 2);
  EXPECT_EQ(l.GetItems(0).ControlFrame, cf_select);
  l.Remove(&a);
  EXPECT_EQ(l.IndexOf(&a), -1);
  EXPECT_EQ(l.IndexOf(&b), 0);
  l.AddOrReplace(&a, cf_dash);
  EXPECT_EQ(l.IndexOf(&a), 1);
}

}  // namespace
}  // namespace app
