#pragma once
// The nested busy cursor: nested pairs show one continuous busy period.
namespace app {

void BeginWaitCursor();
// Nothing when no BeginWaitCursor is open.
void EndWaitCursor();
int WaitCursorDepth();

// Begin on construction, End on destruction (also when an exception leaves).
class TWaitCursor {
 public:
  TWaitCursor() { BeginWaitCursor(); }
  ~TWaitCursor() { EndWaitCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

}  // namespace app
