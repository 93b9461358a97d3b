// Dialogs from create tables: entry 0 is the dialog's window, the other entries its items.
#include "gui/gui_widgets.h"
#include "gui/src/wm.h"

using namespace gui::wm;

// ---- exported functions ---------------------------------------------------------------------

WM_HWIN GUI_CreateDialogBox(const GUI_WIDGET_CREATE_INFO* paWidget, int NumWidgets, WM_CALLBACK* cb,
                            WM_HWIN hParent, int x0, int y0) {
  if (paWidget == nullptr || NumWidgets < 1 || paWidget[0].pfCreateIndirect == nullptr) return 0;
  const WM_HWIN hDialog = paWidget[0].pfCreateIndirect(&paWidget[0], hParent, x0, y0, cb);
  if (hDialog == 0) return 0;
  for (int i = 1; i < NumWidgets; ++i) {
    if (paWidget[i].pfCreateIndirect != nullptr) {
      paWidget[i].pfCreateIndirect(&paWidget[i], hDialog, 0, 0, nullptr);
    }
  }
  if (Window* dialog = window(hDialog)) send(dialog, WM_INIT_DIALOG);
  return hDialog;
}

WM_HWIN WM_GetDialogItem(WM_HWIN hDialog, int Id) {
  Window* dialog = window(hDialog);
  if (dialog == nullptr) return 0;
  // Depth first below the dialog, without a stack: back up through the parents.
  Window* w = dialog->firstChild;
  while (w != nullptr) {
    if (w->id == Id) return handle(w);
    if (w->firstChild != nullptr) {
      w = w->firstChild;
      continue;
    }
    while (w != dialog && w->next == nullptr) w = w->parent;
    w = w != dialog ? w->next : nullptr;
  }
  return 0;
}

void GUI_EndDialog(WM_HWIN hDialog, int) {
  Window* dialog = window(hDialog);
  if (dialog == nullptr || dialog == desktop()) return;
  WM_HideWindow(hDialog);
  dialog->flags |= kEnded;
}
