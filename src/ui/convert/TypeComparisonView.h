#pragma once

#include "convert/TypeComparison.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class QLabel;
class QToolButton;

namespace qw {

// What the types are compared on: the remap dialog's source and settings.
struct TypeComparisonRequest {
    QImage Source;
    SourceAdjustments Adjustments;
    int DitherItem = 0;
    AtariColors Palette{};
};

// The remap dialog's "Compare types" window: a small preview of the source
// converted to each type, with how close it comes, so that the user can see
// which type suits the picture. The conversions run on a thread of their
// own, so that the dialog keeps answering; each preview appears as its type
// ends, and the closest is marked once all have. Clicking a preview hands
// its type to TypeChosen; the window stays open for the next try.
//
// One comparison runs at a time: a new request meanwhile waits for its end,
// and what the running one still finds is not shown.
class TypeComparisonView : public QWidget {
    Q_OBJECT

public:
    std::function<void(RemapTarget)> TypeChosen;

    explicit TypeComparisonView(QWidget* parent);
    // Waits for the comparison under way, which reports to this window.
    ~TypeComparisonView() override;

    // Shows the window and compares the types for the request, from
    // placeholders.
    void compare(const TypeComparisonRequest& request);
    bool isComparing() const { return worker_.joinable(); }
    // Waits for the comparisons under way and waiting and shows their
    // results, as their reports would; reachable so that tests need not wait
    // for the event loop.
    void finish();
    // The trials shown, in the order they ended.
    const std::vector<TypeTrial>& trials() const { return trials_; }

protected:
    // Closed, the window drops what waits; the comparison under way is left
    // to end unseen.
    void closeEvent(QCloseEvent* event) override;

private:
    struct Run;

    void Start(const TypeComparisonRequest& request);
    // Takes what the running comparison has found since the last look.
    void collect();
    void ShowTrial(const TypeTrial& trial);
    void ShowPlaceholders();
    void MarkClosest();

    QLabel* status_;
    std::array<QToolButton*, RemapTargetCount> previews_{};

    std::thread worker_;
    std::shared_ptr<Run> run_;
    std::size_t taken_ = 0;  // the trials of run_ collected so far
    bool showsRun_ = false;  // whether run_ is for the request shown
    std::optional<TypeComparisonRequest> waiting_;
    std::vector<TypeTrial> trials_;
};

} // namespace qw
