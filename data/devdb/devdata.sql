-- Development rows for trickle.mdb until the computed database replaces it: four soils,
-- three flow rates and the hours 1 to 48. The wetted zone grows with time and flow rate as
-- a power law, spreads wider in finer soils and deeper in coarser ones, and is larger the
-- wetter the soil starts.
INSERT INTO SoilTypeData VALUES
    (1, 'Sand', 'Coarse', 5, 'Sand'),
    (2, 'Sandy Loam', 'Moderately coarse', 12, 'Sandy loam'),
    (3, 'Loam', 'Medium', 22, 'Loam'),
    (4, 'Clay', 'Fine', 48, 'Clay');
INSERT INTO FlowRateData VALUES (1, 2), (2, 4), (3, 8);
WITH RECURSIVE hours(t) AS (SELECT 1 UNION ALL SELECT t + 1 FROM hours WHERE t < 48)
INSERT INTO TimeData SELECT t, t FROM hours;

-- Spread and depth coefficients (metres after one hour at 1 l/h) per soil, growth per water content.
CREATE TEMP TABLE SoilShape (SoilType INTEGER, spread REAL, depth REAL);
INSERT INTO SoilShape VALUES (1, 0.07, 0.14), (2, 0.09, 0.12), (3, 0.11, 0.10), (4, 0.13, 0.07);
CREATE TEMP TABLE Moisture (suffix TEXT, growth REAL);
INSERT INTO Moisture VALUES ('', 1.0), ('6', 1.12), ('3', 1.25);

CREATE TEMP TABLE Wetting AS
SELECT m.suffix AS suffix, s.SoilType AS SoilType, f.FlowRateNo AS FlowRate, t.Time AS Time,
       round(s.spread * pow(f.FlowRate, 0.25) * pow(t.Time, 0.35) * m.growth, 3) AS r,
       round(s.depth * pow(f.FlowRate, 0.2) * pow(t.Time, 0.42) * m.growth, 3) AS z
FROM SoilShape s, FlowRateData f, TimeData t, Moisture m
ORDER BY s.SoilType, f.FlowRateNo, t.Time;

INSERT INTO [SurfaceData-c] (SoilType, FlowRate, Time, z, r)
    SELECT SoilType, FlowRate, Time, z, r FROM Wetting WHERE suffix = '';
INSERT INTO [SurfaceData-c6] (SoilType, FlowRate, Time, z, r)
    SELECT SoilType, FlowRate, Time, z, r FROM Wetting WHERE suffix = '6';
INSERT INTO [SurfaceData-c3] (SoilType, FlowRate, Time, z, r)
    SELECT SoilType, FlowRate, Time, z, r FROM Wetting WHERE suffix = '3';
-- A buried emitter wets less deeply below itself and about half as far above.
INSERT INTO [BuriedData-c] (SoilType, FlowRate, Time, r, zplus, zminus)
    SELECT SoilType, FlowRate, Time, r, round(z * 0.85, 3), round(z * 0.45, 3) FROM Wetting WHERE suffix = '';
INSERT INTO [BuriedData-c6] (SoilType, FlowRate, Time, r, zplus, zminus)
    SELECT SoilType, FlowRate, Time, r, round(z * 0.85, 3), round(z * 0.45, 3) FROM Wetting WHERE suffix = '6';
INSERT INTO [BuriedData-c3] (SoilType, FlowRate, Time, r, zplus, zminus)
    SELECT SoilType, FlowRate, Time, r, round(z * 0.85, 3), round(z * 0.45, 3) FROM Wetting WHERE suffix = '3';
