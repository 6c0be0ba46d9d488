/*
 * Shows the source converted to every Atari type in a tool window, one button per type in rows of
 * four. compare() resets the buttons and starts a worker thread that runs CompareTypes; each ended
 * type goes into a shared Run under its mutex, and a queued call makes collect() on the window's
 * thread take the new trials, show them and, once the run is finished, join the thread, mark the
 * closest type and start a request that arrived meanwhile. One worker runs at a time; a newer
 * request replaces the waiting one.
 */
#include "ui/convert/TypeComparisonView.h"

#include "convert/RemapConversion.h"
#include "ui/ToolWindowFlags.h"
#include "ui/convert/RemapTypeNames.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <mutex>

namespace qw {
namespace {

// Half the editor's picture: RIP's 238 lines are the most any type has.
constexpr QSize PreviewSize(RemapPictureWidth / 2, RemapPictureHeight / 2);
// Type i sits in row i / 4, column i % 4, so type 5 lands in row 1, column 1.
constexpr int PreviewColumns = 4;

// One decimal: 2.36 gives "ΔE 2.4".
QString Measure(double deltaE) { return QStringLiteral("\u0394E %1").arg(deltaE, 0, 'f', 1); }

QPixmap PlaceholderPicture(const QPalette& colours)
{
    QPixmap picture(PreviewSize);
    picture.fill(colours.color(QPalette::Mid));
    QPainter painter(&picture);
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("\u2026"));
    return picture;
}

// The picture at half size, on a transparent ground of RIP's height: the
// types' pictures differ in lines, and their names below should line up.
QPixmap PreviewPicture(const QImage& shown)
{
    // The width halves to the preview's, the height halves the type's own lines: a 200-line
    // picture becomes 100 lines, placed (119 - 100) / 2 = 9 rows down.
    const QImage half =
        shown.scaled(PreviewSize.width(), shown.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap picture(PreviewSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawImage(0, (PreviewSize.height() - half.height()) / 2, half);
    return picture;
}

QString TrialHint(const TypeTrial& trial)
{
    return QString("%1 seen from a viewing distance, %2 pixel by pixel\nDither: %3\nConverted in %4 s")
        .arg(Measure(trial.ViewingDifference), Measure(trial.PixelDifference), DitherItemNames[trial.DitherItem])
        .arg(trial.Seconds, 0, 'f', 1);
}

} // namespace

// What a comparison has found so far, shared by the window and the thread
// that runs it, so that neither outlives what it reads.
struct TypeComparisonView::Run {
    std::mutex Lock;
    std::vector<TypeTrial> Ended; // in the order they ended
    bool Finished = false;
};

TypeComparisonView::TypeComparisonView(QWidget* parent) : QWidget(parent)
{
    setObjectName("TypeComparison");
    setWindowTitle("Compare Types");
    MakeToolWindow(*this);

    status_ = new QLabel(this);
    status_->setObjectName("ComparisonStatus");
    // Tight, so that the window leaves as much of the dialog in sight as it can.
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    for (int i = 0; i < RemapTargetCount; ++i) {
        auto* preview = new QToolButton(this);
        preview->setObjectName(RemapTypeNames[i]);
        preview->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        preview->setIconSize(PreviewSize);
        preview->setAutoRaise(true);
        // The index is captured by value, so each button reports its own type.
        connect(preview, &QToolButton::clicked, this, [this, i] {
            if (TypeChosen)
                TypeChosen(static_cast<RemapTarget>(i));
        });
        grid->addWidget(preview, i / PreviewColumns, i % PreviewColumns);
        previews_[i] = preview;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addLayout(grid);
    layout->setContentsMargins(6, 6, 6, 6);
    // The window keeps its layout's size, growing to fit and not resizable by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ShowPlaceholders();
}

TypeComparisonView::~TypeComparisonView()
{
    // Joining keeps the thread from outliving the window its reports name.
    if (worker_.joinable())
        worker_.join();
}

void TypeComparisonView::compare(const TypeComparisonRequest& request)
{
    // Old trials go, so MarkClosest looks only at this run's.
    trials_.clear();
    ShowPlaceholders();
    show();
    raise();
    // The request waits, replacing any earlier one, and the running thread's remaining trials are
    // no longer shown, so they do not land on the fresh placeholders.
    if (worker_.joinable()) {
        waiting_ = request;
        showsRun_ = false;
    } else {
        Start(request);
    }
}

void TypeComparisonView::finish()
{
    // Each join lets collect see Finished and start a waiting request, which makes a new joinable
    // thread; the loop ends when none is left.
    while (worker_.joinable()) {
        worker_.join();
        collect();
    }
}

void TypeComparisonView::closeEvent(QCloseEvent* event)
{
    // The running thread still goes to its end and collect joins it, but nothing starts after it.
    waiting_.reset();
    showsRun_ = false;
    QWidget::closeEvent(event);
}

void TypeComparisonView::Start(const TypeComparisonRequest& request)
{
    // The thread holds its own pointer to the Run, so the Run stays alive for it after collect
    // resets run_.
    run_ = std::make_shared<Run>();
    taken_ = 0;
    showsRun_ = true;
    // The window waits for the thread before it goes, so the thread's
    // reports can name it; a report only asks it to look at the shared run.
    const auto report = [this] { QMetaObject::invokeMethod(this, [this] { collect(); }, Qt::QueuedConnection); };
    // The request is captured by value, so later changes in the dialog do not reach the thread.
    worker_ = std::thread([request, run = run_, report] {
        CompareTypes(request.Source, request.Adjustments, request.DitherItem, request.Palette,
                     [&](const TypeTrial& trial) {
                         {
                             const std::lock_guard lock(run->Lock);
                             run->Ended.push_back(trial);
                         }
                         // The report only posts collect to the window's thread; collect never
                         // runs on the worker.
                         report();
                     });
        {
            const std::lock_guard lock(run->Lock);
            run->Finished = true;
        }
        report();
    });
    setCursor(Qt::BusyCursor);
}

void TypeComparisonView::collect()
{
    // A queued call arriving after the run was collected finds no run and does nothing.
    if (!run_)
        return;
    std::vector<TypeTrial> ended;
    bool finished = false;
    {
        const std::lock_guard lock(run_->Lock);
        // taken_ counts the trials already taken, so only newer ones are copied, and the lock is
        // held just for the copy.
        ended.assign(run_->Ended.begin() + static_cast<std::ptrdiff_t>(taken_), run_->Ended.end());
        finished = run_->Finished;
    }
    taken_ += ended.size();
    if (showsRun_)
        for (const TypeTrial& trial : ended)
            ShowTrial(trial);
    if (!finished)
        return;
    // The thread has set Finished, so the join only waits for its last steps.
    if (worker_.joinable())
        worker_.join();
    run_.reset();
    unsetCursor();
    if (showsRun_)
        MarkClosest();
    // Starting the waiting request only here keeps to one thread at a time.
    if (waiting_) {
        const TypeComparisonRequest request = std::move(*waiting_);
        waiting_.reset();
        Start(request);
    }
}

void TypeComparisonView::ShowPlaceholders()
{
    status_->setText("Converting the picture to each type\u2026");
    const QPixmap placeholder = PlaceholderPicture(palette());
    for (int i = 0; i < RemapTargetCount; ++i) {
        QToolButton* preview = previews_[i];
        preview->setIcon(placeholder);
        preview->setText(QString("%1\n\u2026").arg(RemapTypeNames[i]));
        // A button stays disabled until its trial arrives, so a click can only choose a converted
        // type.
        preview->setToolTip({});
        // The normal font undoes the bold mark of an earlier run.
        preview->setFont(font());
        preview->setEnabled(false);
    }
}

void TypeComparisonView::ShowTrial(const TypeTrial& trial)
{
    trials_.push_back(trial);
    const int type = static_cast<int>(trial.Type);
    QToolButton* preview = previews_[type];
    preview->setIcon(PreviewPicture(ImageFromColorPicture(trial.Shown)));
    preview->setText(QString("%1\n%2").arg(RemapTypeNames[type], Measure(trial.ViewingDifference)));
    preview->setToolTip(TrialHint(trial));
    preview->setEnabled(true);
}

void TypeComparisonView::MarkClosest()
{
    // The first trial that LooksCloser ranks smallest among this run's trials wins.
    const TypeTrial& closest = *std::min_element(trials_.begin(), trials_.end(), LooksCloser);
    QToolButton* preview = previews_[static_cast<int>(closest.Type)];
    preview->setText(preview->text() + " \u2013 closest");
    QFont bold = font();
    bold.setBold(true);
    preview->setFont(bold);
    status_->setText(QString("%1 comes closest to the source. Click a picture to choose its type.")
                         .arg(RemapTypeNames[static_cast<int>(closest.Type)]));
}

} // namespace qw
