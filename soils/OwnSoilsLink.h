#pragma once

#include <QString>
#include <functional>

struct sqlite3;

// Joins the user's own soils to the bundled ones on a connection of the program. When the
// own-soils database fits the bundled database (OwnSoilsVerdict), it is attached to the
// connection, and each table that holds a soil's rows (SoilTypeData and the six data tables)
// is shadowed by a temporary view of the bundled and the own rows: the program's queries,
// their texts unchanged, then list and draw own soils like bundled ones, and give the bundled
// soils' rows as before. Without an own-soils database nothing is attached; a query of one
// soil's rows needs no join at all (route). A database that does not fit is left out, and the
// notice handler hears of it once, until the file changes; so does an own-soils database that
// disappears while the program runs. User-interface thread only: the verdict on the files is
// kept while they stay as they are.
class OwnSoilsLink {
public:
    // Where a query finds its rows: a query of one bundled soil's rows (its number given)
    // reads the bundled database alone, one of an own soil's the own-soils database alone
    // once it is known to fit (it has the tables of the bundled one); any other is joined.
    enum class Route { Bundled, Own, Joined };
    static Route route(qint64 soil, const QString& bundledFile);

    // Joins them for one query, its SQL text given: the views of the tables it names are made,
    // and a query that names none (the flow-rate and time lists) is left alone.
    static void join(sqlite3* connection, const QString& bundledFile, const QString& sql);

    using NoticeHandler = std::function<void(const QString& notice)>;
    // Receives what the user is told about the own-soils database; by default a warning on
    // the standard error stream.
    static void setNoticeHandler(NoticeHandler handler);
};
