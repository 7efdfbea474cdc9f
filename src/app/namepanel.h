// The status bar's document-name panel: as much of the path as its width shows, the middle left
// out ("/home/ann/…/site/index.html"), so that it never runs over the panels beside it.
#pragma once

#include <QLabel>
#include <QString>

namespace quorel {

class TNamePanel : public QLabel {
 public:
  explicit TNamePanel(QWidget* parent);

  // The whole name; the panel shows what fits of it and offers the rest as its tool tip.
  void SetName(const QString& name);
  const QString& Name() const { return name_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowWhatFits();
  QString name_;
};

}  // namespace quorel
