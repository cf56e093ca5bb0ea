-- The tables of the simulation database trickle.mdb, for test fixtures. Text columns are
-- declared TEXT so that their values are kept as written.
CREATE TABLE SoilTypeData (
    SoilTypeNo INTEGER PRIMARY KEY,
    Name TEXT(50) NOT NULL UNIQUE,
    Texture TEXT(50),
    [Clay (%)] REAL,
    [Soil Classification] TEXT(50)
);
CREATE TABLE FlowRateData (FlowRateNo INTEGER PRIMARY KEY, FlowRate REAL NOT NULL);
CREATE TABLE TimeData (ID INTEGER PRIMARY KEY, Time INTEGER NOT NULL);

-- The six data tables: three leading columns, then the time and the wetting-front sizes in
-- metres (radius, depth below the surface or extents below and above a buried emitter).
CREATE TABLE [SurfaceData-c]  (ID INTEGER PRIMARY KEY, SoilType INTEGER, FlowRate INTEGER, Time INTEGER, z REAL, r REAL);
CREATE TABLE [SurfaceData-c6] (ID INTEGER PRIMARY KEY, SoilType INTEGER, FlowRate INTEGER, Time INTEGER, z REAL, r REAL);
CREATE TABLE [SurfaceData-c3] (ID INTEGER PRIMARY KEY, SoilType INTEGER, FlowRate INTEGER, Time INTEGER, z REAL, r REAL);
CREATE TABLE [BuriedData-c]   (ID INTEGER PRIMARY KEY, SoilType INTEGER, FlowRate INTEGER, Time INTEGER, r REAL, zplus REAL, zminus REAL);
CREATE TABLE [BuriedData-c6]  (ID INTEGER PRIMARY KEY, SoilType INTEGER, FlowRate INTEGER, Time INTEGER, r REAL, zplus REAL, zminus REAL);
CREATE TABLE [BuriedData-c3]  (ID INTEGER PRIMARY KEY, SoilType INTEGER, FlowRate INTEGER, Time INTEGER, r REAL, zplus REAL, zminus REAL);

-- A simulation query selects one soil type and flow rate up to a time: each data table is
-- indexed on those columns, so the query reads its own rows whatever the table's length.
CREATE UNIQUE INDEX [SurfaceData-c case]  ON [SurfaceData-c]  (SoilType, FlowRate, Time);
CREATE UNIQUE INDEX [SurfaceData-c6 case] ON [SurfaceData-c6] (SoilType, FlowRate, Time);
CREATE UNIQUE INDEX [SurfaceData-c3 case] ON [SurfaceData-c3] (SoilType, FlowRate, Time);
CREATE UNIQUE INDEX [BuriedData-c case]   ON [BuriedData-c]   (SoilType, FlowRate, Time);
CREATE UNIQUE INDEX [BuriedData-c6 case]  ON [BuriedData-c6]  (SoilType, FlowRate, Time);
CREATE UNIQUE INDEX [BuriedData-c3 case]  ON [BuriedData-c3]  (SoilType, FlowRate, Time);
