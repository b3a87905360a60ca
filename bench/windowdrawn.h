#pragma once
// When a program's window is on the screen the way a user sees it: mapped,
// with its first frame drawn. The GUI start rows take this moment the same
// way for the tool and for the bare dialog it is compared with.
//
// The watch is an application event filter. On the first Expose of a window
// it is asked about, it delivers the event to the window at once: the widgets
// paint and the backing store is sent to the window system. It then asks the
// X server for the window's map state. The server answers requests in order,
// so its answer comes after it has drawn that frame; "viewable" says that the
// window and every window around it (a window manager's frame) are mapped.
// Until the window is viewable it asks again every millisecond. Without an
// X server (the offscreen platform) the frame painted counts as drawn.
#include <QObject>
#include <QTimer>
#include <functional>

class QWindow;

namespace rdx::bench {

class DrawnWatch : public QObject {
public:
    // isTarget picks the window to watch among the program's windows; drawn
    // is called once, when that window is on the screen.
    DrawnWatch(std::function<bool(QWindow *)> isTarget, std::function<void(QWindow *)> drawn);

    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void check();

    std::function<bool(QWindow *)> m_isTarget;
    std::function<void(QWindow *)> m_drawn;
    QWindow *m_window = nullptr; // the target, once its first frame is painted
    QTimer m_again;
};

// Whether the X server shows window as viewable (false without an X server).
[[nodiscard("the answer is the measurement")]] bool viewableOnX(QWindow *window);

} // namespace rdx::bench
