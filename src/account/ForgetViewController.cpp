#include "account/ForgetViewController.h"

#include "account/ForgetCodeView.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Color.h"

namespace {

constexpr int kFormTop = 10;

} // namespace

void ForgetViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::rgb(242, 242, 242));
    createUI();
}

void ForgetViewController::createUI() {
    ui::View *root = view();
    m_codeView = new ForgetCodeView(root);
    m_codeView->setBackgroundColor(Qt::white);
    ui::AnchorLayout::make(m_codeView, [root](ui::ConstraintMaker &make) {
        make.top().equalTo(root).offset(kFormTop);
        make.left().right().bottom().equalTo(root);
    });
}
