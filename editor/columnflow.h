#pragma once
// Frames of a page laid out in columns when the page is wide enough for
// them, one below the other when it is not. Inside a scroll area the page
// then scrolls up and down only: a narrow screen or a wide translation never
// pushes the last column out of sight.
#include <QList>
#include <QWidget>

class QGridLayout;
class QGroupBox;

namespace rdx {

class ColumnFlow : public QWidget {
    Q_OBJECT
public:
    // frames in row order: frame i goes to row i / columns, column i % columns.
    ColumnFlow(const QList<QGroupBox *> &frames, int columns, QWidget *parent = nullptr);

    // The number of columns shown now.
    int columnsShown() const { return m_shown; }
    // The width below which the frames go one below the other.
    int wideWidth() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void arrange(int columns);

    QList<QGroupBox *> m_frames;
    int m_columns;
    int m_shown = 0;
    QGridLayout *m_grid;
};

} // namespace rdx
