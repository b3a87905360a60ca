#pragma once
// The small flag pictures beside the language options of the login window,
// drawn with QPainter (no image files): a generic red-white-blue flag with a
// cross for English and a red flag with five yellow stars for Chinese.
// Clicking a picture emits clicked().
#include <QWidget>

namespace rdx {

class FlagPicture : public QWidget {
    Q_OBJECT
public:
    enum class Kind { English, Chinese };
    explicit FlagPicture(Kind kind, QWidget *parent = nullptr);

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Kind m_kind;
};

} // namespace rdx
