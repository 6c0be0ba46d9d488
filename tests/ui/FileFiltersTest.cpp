// The filters of the file dialogs as the toolkit shows them: one pattern
// list per entry, whatever the description says in its own words.
#include "ui/FileFilters.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

TEST(DialogFilters, EachEntryShowsOnePatternList)
{
    const struct {
        const char* Filter;
        const char* Shown;
    } cases[] = {
        {"MIC Micropaint (*.mic)|*.mic", "MIC Micropaint (*.mic)"},
        {"All indexed image types (*.bmp, *.gif, *.png)|*.bmp;*.gif;*.png", "All indexed image types (*.bmp *.gif *.png)"},
        {"JPEG picture (*.jpg)|*.jpg;*.jpeg", "JPEG picture (*.jpg *.jpeg)"},
        {"All image types|*.mic;*.pic", "All image types (*.mic *.pic)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogFilters(c.Filter), QStringList{c.Shown});
    EXPECT_EQ(DialogFilters(ImportDialogFilter).front(), "All indexed image types (*.bmp *.gif *.png)");
}

} // namespace
} // namespace qw::test
