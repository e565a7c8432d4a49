#pragma once

#include "engine/core/Context.h"
#include "module/BossIllustrated/IllustratedEvents.h"
#include "module/BossIllustrated/IllustratedTables.h"
#include "store/Enums.h"

#include <string_view>

namespace jade {

/// The handbook data that the server last sent, for the series shown. Emptied at logout.
class IllustratedModel : public Singleton<IllustratedModel> {
public:
    /// The states of an entry as the server sends them, and one that the client adds.
    enum State { CHALLENGE = 0, UPGRADE = 1, ACTIVATE = 2, OBTAIN = 3 };

    /// One entry as the window shows it.
    struct Entry {
        std::string tujianId;
        int state = ACTIVATE;
        RowPtr<HandbookRow> row;
    };

    static void setData(TujianData data) { instance().tujianData_ = std::move(data); }
    static const TujianData& data() { return instance().tujianData_; }
    static void clearData() { instance().tujianData_ = {}; }
    /// The entries of the data, by their place in the series. A key without a row, or a state that is not one
    /// of the server's, is logged and left out; a missing state is 0.
    static std::vector<Entry> entries();

    static int clickTab() { return instance().clickTab_; }
    static void setClickTab(int position) { instance().clickTab_ = position; }

    /// The action's caption for a state.
    static std::string_view getType(int state);
    /// The set bonuses of a class.
    static const Table<int, HandBookAttrAddRow>& getAttrTab(Job job);
    /// The label and the two fields of a class's attack.
    struct Attack {
        std::string_view label;
        std::int64_t AttrBlock::*low;
        std::int64_t AttrBlock::*high;
    };
    static Attack getAtkType(Job job);

private:
    TujianData tujianData_;
    int clickTab_ = 0;
};

} // namespace jade
