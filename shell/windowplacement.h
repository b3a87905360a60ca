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
