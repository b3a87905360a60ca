#pragma once
// Where the windows of the tool appear on the screen. The login window is
// centred; the main window fits the screen's working area and comes back
// where the user last left it.
#include <QMargins>
#include <QRect>
#include <QSize>

class QSettings;
class QWidget;

namespace rdx {

// Moves a top-level window so that it sits in the middle of the screen it is
// on (the primary screen before it is shown).
void centreOnScreen(QWidget *window);

// The client-area geometry of a window on a screen whose working area is
// available, with the window frame around the client area: the saved
// geometry when it is valid and at least partly on that area, otherwise the
// preferred size centred. The result is never larger than the area less the
// frame, and it is moved, if need be, so that the whole frame lies inside.
QRect fitWindow(const QRect &available, const QMargins &frame, const QSize &preferred, const QRect &saved = QRect());

// The client-area geometry of a secondary window opened from a window whose
// frame is anchor: beside the anchor (right, else left) when the area has
// room for it, otherwise against the right edge of the area with its top
// below keepClearTop (so that the anchor's tabs stay in sight), unless that
// leaves it too little height. Never larger than the area less the frame.
QRect placeBeside(
    const QRect &available, const QMargins &frame, const QSize &preferred, const QRect &anchor, int keepClearTop);

// Fits a secondary window to the screen of anchor and puts it beside anchor
// (placeBeside), at its present size when that fits. Before the window is
// first shown its frame is guessed; called again once it is shown, the
// place takes the real frame into account.
void openBeside(QWidget *window, const QWidget *anchor, int keepClearTop);

// The settings of the tool (organisation and application name set here).
QSettings *toolSettings();

// The main window's place between runs: restore fits the window to the
// screen it was left on (or the primary screen) from the settings, save
// records it. Restore is for a window not yet shown.
void restoreWindowPlacement(QWidget *window, const QString &key, const QSize &preferred);
void saveWindowPlacement(const QWidget *window, const QString &key);
// Pulls a shown window, frame included, back inside its screen's working
// area (the frame is known only once the window system has decorated it).
void keepOnScreen(QWidget *window);

} // namespace rdx
