<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AcceptedRanges</name>
    <message>
        <source>above %1 to below %2</source>
        <translation>大于 %1 且小于 %2</translation>
    </message>
    <message>
        <source>above %1 to %2</source>
        <translation>大于 %1 且不超过 %2</translation>
    </message>
    <message>
        <source>from %1 to below %2</source>
        <translation>从 %1 到小于 %2</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>从 %1 到 %2</translation>
    </message>
    <message>
        <source>%1 must be a number %2.</source>
        <translation>%1 必须是%2的数。</translation>
    </message>
    <message>
        <source>θr (residual water content)</source>
        <translation>θr（残余含水量）</translation>
    </message>
    <message>
        <source>class means 0.034 to 0.100 (Carsel and Parrish 1988) and up to about 0.12 (Rosetta, Schaap et al. 2001); fits of single soils go higher</source>
        <translation>各类平均值为 0.034 至 0.100（Carsel 和 Parrish 1988），最高约 0.12（Rosetta，Schaap 等 2001）；单个土壤的拟合值可更高</translation>
    </message>
    <message>
        <source>θs (saturated water content)</source>
        <translation>θs（饱和含水量）</translation>
    </message>
    <message>
        <source>class means 0.36 to 0.46 (Carsel and Parrish) and 0.38 to 0.49 (Rosetta); mineral soils, not peat</source>
        <translation>各类平均值为 0.36 至 0.46（Carsel 和 Parrish）及 0.38 至 0.49（Rosetta）；适用于矿质土，不适用于泥炭</translation>
    </message>
    <message>
        <source>α (1/cm)</source>
        <translation>α（1/cm）</translation>
    </message>
    <message>
        <source>air entry between 2 cm and 10 m of suction; class means 0.005 to 0.145 (Carsel and Parrish)</source>
        <translation>进气吸力在 2 cm 至 10 m 之间；各类平均值为 0.005 至 0.145（Carsel 和 Parrish）</translation>
    </message>
    <message>
        <source>class means 1.09 to 2.68 (Carsel and Parrish) and 1.25 to 3.18 (Rosetta); very uniform sands reach 4 to 8; at n = 1 the retention curve is flat</source>
        <translation>各类平均值为 1.09 至 2.68（Carsel 和 Parrish）及 1.25 至 3.18（Rosetta）；非常均匀的砂可达 4 至 8；n = 1 时持水曲线是平的</translation>
    </message>
    <message>
        <source>Ks (cm/day)</source>
        <translation>Ks（cm/天）</translation>
    </message>
    <message>
        <source>class means 0.48 (silty clay) to 712.8 cm/day (sand, Carsel and Parrish), coarse uniform sands several times more; below 0.1 cm/day a soil takes almost nothing from a dripper</source>
        <translation>各类平均值从 0.48（粉砂质黏土）到 712.8 cm/天（砂土，Carsel 和 Parrish），均匀粗砂可高出数倍；低于 0.1 cm/天时土壤几乎不吸收滴头的水</translation>
    </message>
    <message>
        <source>θs (saturated water content) must exceed θr (residual water content) by at least %1.</source>
        <translation>θs（饱和含水量）必须比 θr（残余含水量）至少大 %1。</translation>
    </message>
    <message>
        <source>The flow rate (L/h)</source>
        <translation>流量（L/h）</translation>
    </message>
    <message>
        <source>the rated flows of drip emitters and bubblers; below 0.1 L/h the mass balance is lost in rounding</source>
        <translation>滴头和涌泉灌水器的额定流量；低于 0.1 L/h 时质量平衡淹没在舍入误差中</translation>
    </message>
    <message>
        <source>The initial head (cm)</source>
        <translation>初始压力水头（cm）</translation>
    </message>
    <message>
        <source>from the permanent wilting point (-15 000 cm) to nearly saturated; wetter soil leaves no room for a wetting front</source>
        <translation>从永久萎蔫点（-15 000 cm）到接近饱和；更湿的土壤没有湿润锋的空间</translation>
    </message>
    <message>
        <source>The time followed (h)</source>
        <translation>模拟时长（h）</translation>
    </message>
    <message>
        <source>four days, watering included; the database&apos;s cases run 48 h</source>
        <translation>四天，包括灌水时间；数据库中的工况为 48 h</translation>
    </message>
    <message>
        <source>The refinement</source>
        <translation>网格加密系数</translation>
    </message>
    <message>
        <source>coarser cells no longer resolve the emitter&apos;s 1-cm cavity; four times finer has 16 times the cells and takes about 50 times as long</source>
        <translation>更粗的网格无法分辨滴头 1 cm 的空腔；加密四倍会有 16 倍的单元，耗时约 50 倍</translation>
    </message>
    <message>
        <source>The largest time step (h)</source>
        <translation>最大时间步长（h）</translation>
    </message>
    <message>
        <source>shorter caps need more than 48 000 steps for the database&apos;s 48 hours; the hour table needs steps of at most an hour</source>
        <translation>更小的上限需要超过 48 000 步才能算完数据库的 48 小时；逐时表要求步长不超过一小时</translation>
    </message>
    <message>
        <source>The front threshold (rise of water content)</source>
        <translation>湿润锋阈值（含水量增量）</translation>
    </message>
    <message>
        <source>a field measurement of water content resolves about 0.01; below 0.001 the front follows the numerical tail</source>
        <translation>田间含水量测量的分辨率约为 0.01；低于 0.001 时湿润锋跟随数值拖尾</translation>
    </message>
    <message>
        <source>The air-entry head (cm)</source>
        <translation>进气水头（cm）</translation>
    </message>
    <message>
        <source>the air-entry heads of Vogel, van Genuchten and Cislerova (2001) are a few cm; 0 gives the standard functions</source>
        <translation>Vogel、van Genuchten 和 Cislerova（2001）的进气水头为几 cm；0 表示标准函数</translation>
    </message>
    <message>
        <source>The inlet head (m)</source>
        <translation>进口水头（m）</translation>
    </message>
    <message>
        <source>drip laterals run at about 5 to 20 m of water, with room either side</source>
        <translation>滴灌毛管的工作水头约为 5 至 20 m，两侧都留有余地</translation>
    </message>
    <message>
        <source>The emitter exponent</source>
        <translation>滴头流态指数</translation>
    </message>
    <message>
        <source>0 for a pressure-compensating emitter, about 0.5 for a turbulent-flow (non-compensating) one, 1 for laminar flow</source>
        <translation>压力补偿式滴头为 0，紊流（非补偿式）滴头约为 0.5，层流为 1</translation>
    </message>
</context>
<context>
    <name>CTextBox</name>
    <message>
        <source>Invalid Value</source>
        <translation>无效的值</translation>
    </message>
</context>
<context>
    <name>DesignReport</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>The database holds no rows for this case.</source>
        <translation>数据库中没有此工况的数据行。</translation>
    </message>
    <message>
        <source>Root-zone depth D: enter a depth greater than 0 %1.</source>
        <translation>根区深度 D：请输入大于 0 %1 的深度。</translation>
    </message>
    <message>
        <source>Root-zone depth D: enter a depth below the buried emitter (%1).</source>
        <translation>根区深度 D：请输入位于地下滴头以下的深度（%1）。</translation>
    </message>
    <message>
        <source>Root-zone depth D: %1 is not reached within %2 hours (the wetted zone reaches %3).</source>
        <translation>根区深度 D：%2 小时内达不到 %1（湿润区到达 %3）。</translation>
    </message>
    <message>
        <source>Emitter spacing Se: enter a spacing greater than 0 %1.</source>
        <translation>滴头间距 Se：请输入大于 0 %1 的间距。</translation>
    </message>
    <message>
        <source>Lateral spacing Sl: enter a spacing greater than 0 %1.</source>
        <translation>毛管间距 Sl：请输入大于 0 %1 的间距。</translation>
    </message>
    <message>
        <source>Watering time to reach D = %1: %2</source>
        <translation>达到 D = %1 所需灌水时间：%2</translation>
    </message>
    <message>
        <source>Wetted diameter 2r at that time: %1</source>
        <translation>此时的湿润直径 2r：%1</translation>
    </message>
    <message>
        <source>Design rule, 80 % of 2r: Se ≤ %1</source>
        <translation>设计准则，2r 的 80 %：Se ≤ %1</translation>
    </message>
    <message>
        <source>Depth of water per watering: %1</source>
        <translation>每次灌水的水深：%1</translation>
    </message>
    <message>
        <source>Width at D after %1 h: the %1-hour bulb does not reach D</source>
        <translation>%1 h 后 D 处的宽度：%1 小时的湿润体未到达 D</translation>
    </message>
    <message>
        <source>Width at D after %1 h: %2</source>
        <translation>%1 h 后 D 处的宽度：%2</translation>
    </message>
    <message>
        <source>up to Se = 2r = %1</source>
        <translation>直到 Se = 2r = %1</translation>
    </message>
    <message>
        <source>Bulbs meet %1</source>
        <translation>湿润体相接 %1</translation>
    </message>
    <message>
        <source>Bulbs meet at Se = %1: %2 (%3)</source>
        <translation>Se = %1 时湿润体相接：%2（%3）</translation>
    </message>
    <message>
        <source>a strip 2r wide, A = Se · 2r</source>
        <translation>宽 2r 的湿润带，A = Se · 2r</translation>
    </message>
    <message>
        <source>separate bulbs, A = πr²</source>
        <translation>分离的湿润体，A = πr²</translation>
    </message>
    <message>
        <source>Wetted area P: %1 % (%2)</source>
        <translation>湿润比 P：%1 %（%2）</translation>
    </message>
    <message>
        <source>Between the hourly rows the sizes are interpolated linearly in time; before the first hour from the start, when nothing is wetted.</source>
        <translation>逐时数据之间的尺寸按时间线性插值；第一个小时之前则从开始（尚无湿润）时插值。</translation>
    </message>
    <message>
        <source>Width at D: from the half-ellipse the graph draws after %1 h, r across and zplus below the emitter (zminus above): 2r√(1 − ((D − e)/zplus)²).</source>
        <translation>D 处宽度：取自图形在 %1 h 后绘制的半椭圆，横向为 r，滴头以下为 zplus（以上为 zminus）：2r√(1 − ((D − e)/zplus)²)。</translation>
    </message>
    <message>
        <source>Wetted area after Keller and Karmeli (1974): P = 100 · min(1, A / (Se · Sl)).</source>
        <translation>湿润比按 Keller 和 Karmeli（1974）：P = 100 · min(1, A / (Se · Sl))。</translation>
    </message>
    <message>
        <source>Wetted width 2r across the row at an emitter then: %1</source>
        <translation>此时滴头处横跨该行的湿润宽度 2r：%1</translation>
    </message>
    <message>
        <source>Watering time to reach D = %1: %2 from the start (the watering stops after %3)</source>
        <translation>达到 D = %1 所需灌水时间：自开始起 %2（灌水在 %3 后停止）</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>未到达</translation>
    </message>
    <message>
        <source>Width across the row at D after %1 h: %2 at an emitter, %3 midway</source>
        <translation>%1 h 后 D 处横跨该行的宽度：滴头处 %2，中间处 %3</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: yes, by hour %2 (3-D strip)</source>
        <translation>按该行的 Se = %1 湿润体相接：是，第 %2 小时前（三维条带）</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: not yet, in hour %2 (3-D strip)</source>
        <translation>按该行的 Se = %1 湿润体相接：尚未，于第 %2 小时（三维条带）</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: no, not within %2 h (3-D strip)</source>
        <translation>按该行的 Se = %1 湿润体相接：否，%2 h 内未相接（三维条带）</translation>
    </message>
    <message>
        <source>the row&apos;s strip, A = %1 per emitter</source>
        <translation>该行的湿润带，每个滴头 A = %1</translation>
    </message>
    <message>
        <source>Buried emitter at %1 (%2): the zone&apos;s bottom is the emitter depth e + zplus.</source>
        <translation>地下滴头埋深 %1（%2）：湿润区底部为滴头埋深 e + zplus。</translation>
    </message>
    <message>
        <source>the scenario&apos;s</source>
        <translation>情景设定</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>图形选项</translation>
    </message>
    <message>
        <source>Emitter row: Se is the row&apos;s, and the answers come from its 3-D strip instead of the 2r rule: r is the half-width across the row at an emitter, D is reached where the zone first gets to it below an emitter or midway, the bulbs meet from the hour the row&apos;s did, and A is Se times the mean of the widths at an emitter and midway once they meet (before, the bulb&apos;s plan, π times its extents along and across the row).</source>
        <translation>滴头行：Se 取该行的值，结果来自其三维条带而非 2r 准则：r 为滴头处横跨该行的半宽，D 取湿润区在滴头下方或两滴头中间最先到达之处，湿润体自该行相接的小时起相接，相接后 A 为 Se 乘以滴头处与中间处宽度的平均值（相接前为湿润体的平面投影，即 π 乘以其沿行与横行的范围）。</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <translation>每 %2 %1</translation>
    </message>
    <message>
        <source>Wetted width 2r across the line then: %1</source>
        <translation>此时横跨线源的湿润宽度 2r：%1</translation>
    </message>
    <message>
        <source>Bulbs meet: always, a continuous line has no separate emitters to space</source>
        <translation>湿润体相接：始终相接，连续线源没有需要确定间距的单独滴头</translation>
    </message>
    <message>
        <source>Water per metre of line</source>
        <translation>每米管长的水量</translation>
    </message>
    <message>
        <source>Water per emitter</source>
        <translation>每个滴头的水量</translation>
    </message>
    <message>
        <source>%1: %2 (applied in the first %3 at %4)</source>
        <translation>%1：%2（在最初 %3 内以 %4 施加）</translation>
    </message>
    <message>
        <source>%1: %2 (%3 for %4 h)</source>
        <translation>%1：%2（%3，历时 %4 h）</translation>
    </message>
    <message>
        <source>a strip w = 2r wide along the line, P = w / Sl</source>
        <translation>沿线宽 w = 2r 的湿润带，P = w / Sl</translation>
    </message>
    <message>
        <source>Continuous line: the wetted zone is a strip along the line from the start, so there is no spacing to meet and Se is not read; r is the half-width across the line and the water is per metre of line.</source>
        <translation>连续线源：湿润区从一开始就是沿线的条带，因此不存在相接间距，也不读取 Se；r 为横跨线源的半宽，水量按每米管长计。</translation>
    </message>
    <message>
        <source>Wetted area after Keller and Karmeli (1974): P = 100 · min(1, w / Sl), w = 2r.</source>
        <translation>湿润比按 Keller 和 Karmeli（1974）：P = 100 · min(1, w / Sl)，w = 2r。</translation>
    </message>
    <message>
        <source>%1: the water applied up to that time (the hour table&apos;s Applied, interpolated), not flow × time: the schedule&apos;s pauses apply none; the time is counted from the start of watering.</source>
        <translation>%1：到该时刻为止施加的水量（逐时表的“施加”列，经插值），而不是流量 × 时间：灌水计划的暂停期间不施水；时间从灌水开始起算。</translation>
    </message>
    <message>
        <source>%1: the water applied up to that time (the hour table&apos;s Applied, interpolated), not flow × time: the schedule&apos;s pauses apply none, and its watering stops after %2; the time is counted from the start of watering.</source>
        <translation>%1：到该时刻为止施加的水量（逐时表的“施加”列，经插值），而不是流量 × 时间：灌水计划的暂停期间不施水，其灌水在 %2 后停止；时间从灌水开始起算。</translation>
    </message>
</context>
<context>
    <name>DisplayUnits</name>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>US customary</source>
        <translation>美制</translation>
    </message>
</context>
<context>
    <name>EmitterShortfall</name>
    <message>
        <source>At %1 L/h this soil takes only %2 L/h after %3 hours</source>
        <translation>在 %1 L/h 下，此土壤 %3 小时后只能吸收 %2 L/h</translation>
    </message>
    <message>
        <source>The ponded water reached the edge of the computed domain in hour %1</source>
        <translation>积水在第 %1 小时到达计算区域的边界</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>The simulation data of &quot;%1&quot; has an empty value (%2).</source>
        <translation>“%1”的模拟数据中有空值（%2）。</translation>
    </message>
</context>
<context>
    <name>GraphAxes</name>
    <message>
        <source>Depth (%1)</source>
        <translation>深度（%1）</translation>
    </message>
    <message>
        <source>Distance (%1)</source>
        <translation>距离（%1）</translation>
    </message>
</context>
<context>
    <name>GraphDescription</name>
    <message>
        <source>emitter buried %1 deep.</source>
        <translation>滴头埋深 %1。</translation>
    </message>
    <message>
        <source>emitter on the surface.</source>
        <translation>滴头位于地表。</translation>
    </message>
    <message>
        <source>%1 to each side, %2 below the emitter, %3 above it</source>
        <translation>两侧各 %1，滴头以下 %2，以上 %3</translation>
    </message>
    <message>
        <source>%1 to each side, %2 below the emitter</source>
        <translation>两侧各 %1，滴头以下 %2</translation>
    </message>
    <message>
        <source>No wetting pattern drawn.</source>
        <translation>未绘制湿润模式。</translation>
    </message>
</context>
<context>
    <name>GraphEllipse</name>
    <message>
        <source>Wetting pattern</source>
        <translation>湿润模式</translation>
    </message>
</context>
<context>
    <name>GraphPictureMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Save Picture As...</source>
        <translation>图片另存为...</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>图片另存为</translation>
    </message>
    <message>
        <source>PNG Picture (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <translation>SVG 绘图 (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>GuardedStep</name>
    <message>
        <source>The simulation data could not be read: %1</source>
        <translation>无法读取模拟数据：%1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help page</source>
        <translation>帮助页面</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>输入关键词</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>This link cannot be shown in the help:
%1</source>
        <translation>此链接无法在帮助中显示：
%1</translation>
    </message>
    <message>
        <source>This link leads out of the help to
%1

Open it in your web browser or mail program?</source>
        <translation>此链接将离开帮助，指向
%1

要在网页浏览器或邮件程序中打开吗？</translation>
    </message>
</context>
<context>
    <name>HtmlHelp</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>%1 or %2e-2</source>
        <translation>%1 或 %2e-2</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2.</source>
        <translation>%1 必须是%2的整数。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not one: numbers are written like %3.</source>
        <translation>%1“%2”不是：数字的写法如 %3。</translation>
    </message>
</context>
<context>
    <name>OwnSoilRules</name>
    <message>
        <source>The %1 may not hold control characters, tabs, line breaks or invisible characters.</source>
        <translation>%1 中不能含有控制字符、制表符、换行符或不可见字符。</translation>
    </message>
    <message>
        <source>The %1 may have at most %2 characters; this one has %3.</source>
        <translation>%1 最多可有 %2 个字符；当前有 %3 个。</translation>
    </message>
    <message>
        <source>layer %1 (%2): %3</source>
        <translation>第 %1 层（%2）：%3</translation>
    </message>
    <message>
        <source>Clay (%)</source>
        <translation>黏粒（%）</translation>
    </message>
    <message>
        <source>The soil needs a name.</source>
        <translation>土壤需要一个名称。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The name may not be a whole number: a number chooses the soil of that number.</source>
        <translation>名称不能是整数：整数用于按编号选择土壤。</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>质地</translation>
    </message>
    <message>
        <source>classification</source>
        <translation>分类</translation>
    </message>
</context>
<context>
    <name>OwnSoilsCheck</name>
    <message>
        <source>is damaged (%1)</source>
        <translation>已损坏（%1）</translation>
    </message>
    <message>
        <source>has no table %1</source>
        <translation>缺少表 %1</translation>
    </message>
    <message>
        <source>has %1 as a view, not as a table</source>
        <translation>%1 是视图而不是表</translation>
    </message>
    <message>
        <source>has no column %1 in its table %2</source>
        <translation>表 %2 中缺少列 %1</translation>
    </message>
    <message>
        <source>was computed for other flow rates than the bundled database&apos;s</source>
        <translation>所用流量与内置数据库不同</translation>
    </message>
    <message>
        <source>was computed for other times than the bundled database&apos;s</source>
        <translation>所用时间与内置数据库不同</translation>
    </message>
    <message>
        <source>holds soil numbers below %1 in its table %2</source>
        <translation>表 %2 中有小于 %1 的土壤编号</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>无法读取（%1）</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; %2. Only the bundled soils are listed.</source>
        <translation>自定义土壤数据库“%1”%2。只列出内置土壤。</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; holds soils whose names other soils have already; they are left out: %2.</source>
        <translation>自定义土壤数据库“%1”中有土壤与其他土壤重名；已略去：%2。</translation>
    </message>
</context>
<context>
    <name>OwnSoilsLink</name>
    <message>
        <source>The own soils database &apos;%1&apos; is missing. Only the bundled soils are listed.</source>
        <translation>找不到自定义土壤数据库“%1”。只列出内置土壤。</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; cannot be read (%2). Only the bundled soils are listed.</source>
        <translation>无法读取自定义土壤数据库“%1”（%2）。只列出内置土壤。</translation>
    </message>
</context>
<context>
    <name>OwnSoilsStore</name>
    <message>
        <source>The soil of &apos;%1&apos; could not be copied in memory.</source>
        <translation>无法将“%1”中的土壤复制到内存。</translation>
    </message>
    <message>
        <source>No memory to copy &apos;%1&apos;.</source>
        <translation>内存不足，无法复制“%1”。</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; cannot be written: %2.</source>
        <translation>无法写入自定义土壤数据库“%1”：%2。</translation>
    </message>
    <message>
        <source>No own soil in &apos;%1&apos; is named &apos;%2&apos;.</source>
        <translation>“%1”中没有名为“%2”的自定义土壤。</translation>
    </message>
    <message>
        <source>An own soil is added one at a time.</source>
        <translation>自定义土壤一次只能添加一个。</translation>
    </message>
    <message>
        <source>An own soil is recomputed one at a time.</source>
        <translation>自定义土壤一次只能重新计算一个。</translation>
    </message>
    <message>
        <source>The own soil %1 is no longer in &apos;%2&apos;; nothing was stored.</source>
        <translation>自定义土壤 %1 已不在“%2”中；未保存任何内容。</translation>
    </message>
    <message>
        <source>There is no own soils database &apos;%1&apos;.</source>
        <translation>不存在自定义土壤数据库“%1”。</translation>
    </message>
    <message>
        <source>The soil file &apos;%1&apos; cannot be written: %2.</source>
        <translation>无法写入土壤文件“%1”：%2。</translation>
    </message>
    <message>
        <source>The soil file &apos;%1&apos; was not imported: %2</source>
        <translation>未导入土壤文件“%1”：%2</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture could not be drawn into &quot;%1&quot;.</source>
        <translation>无法将图片绘制到“%1”。</translation>
    </message>
    <message>
        <source>The picture can be saved as %1 only, not as &quot;%2&quot;.</source>
        <translation>图片只能保存为 %1，不能保存为“%2”。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RowSections</name>
    <message>
        <source>Across the row, at an emitter</source>
        <translation>横跨该行，在滴头处</translation>
    </message>
    <message>
        <source>Across the row, between emitters</source>
        <translation>横跨该行，在两滴头之间</translation>
    </message>
    <message>
        <source>Along the row</source>
        <translation>沿该行</translation>
    </message>
    <message>
        <source>Plan at a depth</source>
        <translation>某深度处的平面</translation>
    </message>
</context>
<context>
    <name>ScenarioDesignSource</name>
    <message>
        <source>No scenario computed yet</source>
        <translation>尚未计算情景</translation>
    </message>
    <message>
        <source>Compute the scenario to see its design answers.</source>
        <translation>计算情景后即可查看其设计结果。</translation>
    </message>
    <message>
        <source>The window&apos;s inputs have changed since: these answers are the computed scenario&apos;s.</source>
        <translation>此后窗口的输入已更改：这些结果属于已计算的情景。</translation>
    </message>
    <message>
        <source>buried emitter, row, emitters %1 m apart</source>
        <translation>地下滴头，滴头行，间距 %1 m</translation>
    </message>
    <message>
        <source>surface emitter, row, emitters %1 m apart</source>
        <translation>地表滴头，滴头行，间距 %1 m</translation>
    </message>
    <message>
        <source>buried continuous line</source>
        <translation>地下连续线源</translation>
    </message>
    <message>
        <source>surface continuous line</source>
        <translation>地表连续线源</translation>
    </message>
    <message>
        <source>buried emitter</source>
        <translation>地下滴头</translation>
    </message>
    <message>
        <source>surface emitter</source>
        <translation>地表滴头</translation>
    </message>
    <message>
        <source>%1 l/hr per m</source>
        <translation>%1 l/h·m</translation>
    </message>
    <message>
        <source>%1 l/hr</source>
        <translation>%1 l/h</translation>
    </message>
    <message>
        <source>%1, %2, %3, initially %4, %5 h followed</source>
        <translation>%1，%2，%3，初始 %4，模拟 %5 h</translation>
    </message>
    <message>
        <source>%1 (the row&apos;s)</source>
        <translation>%1（该行的）</translation>
    </message>
    <message>
        <source>continuous line</source>
        <translation>连续线源</translation>
    </message>
</context>
<context>
    <name>ScenarioGraph</name>
    <message>
        <source>Along the row</source>
        <translation>沿该行</translation>
    </message>
    <message>
        <source>Across the row</source>
        <translation>横跨该行</translation>
    </message>
</context>
<context>
    <name>ScenarioInputsPanel</name>
    <message>
        <source>The emitter depth (m)</source>
        <translation>滴头埋深（m）</translation>
    </message>
    <message>
        <source>The watering&apos;s hours</source>
        <translation>灌水的小时数</translation>
    </message>
    <message>
        <source>The watering&apos;s minutes</source>
        <translation>灌水的分钟数</translation>
    </message>
    <message>
        <source>Soil and Emitter</source>
        <translation>土壤与滴头</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>土壤</translation>
    </message>
    <message>
        <source>A bundled soil, or an own soil (with its layers)</source>
        <translation>内置土壤或自定义土壤（含其分层）</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>地表</translation>
    </message>
    <message>
        <source>Buried, depth (m)</source>
        <translation>地下，埋深（m）</translation>
    </message>
    <message>
        <source>Flow (L/h)</source>
        <translation>流量（L/h）</translation>
    </message>
    <message>
        <source>Soil profile</source>
        <translation>土壤剖面</translation>
    </message>
    <message>
        <source>Layers of soils from the surface down, up to four</source>
        <translation>自地表向下的土层，最多四层</translation>
    </message>
    <message>
        <source>Watering</source>
        <translation>灌水</translation>
    </message>
    <message>
        <source>One watering</source>
        <translation>一次灌水</translation>
    </message>
    <message>
        <source>Pulses (h)</source>
        <translation>脉冲（h）</translation>
    </message>
    <message>
        <source>The pulses: on and off durations in hours, on first</source>
        <translation>脉冲：开与停的时长（小时），先开</translation>
    </message>
    <message>
        <source>on; off; on; ...</source>
        <translation>开; 停; 开; ...</translation>
    </message>
    <message>
        <source>Total time (h)</source>
        <translation>总时长（h）</translation>
    </message>
    <message>
        <source>Initial Water Conditions</source>
        <translation>初始含水条件</translation>
    </message>
    <message>
        <source>Dry (10m Suction)</source>
        <translation>干（10 m 吸力）</translation>
    </message>
    <message>
        <source>Moist (6m Suction)</source>
        <translation>润（6 m 吸力）</translation>
    </message>
    <message>
        <source>Wet (3m Suction)</source>
        <translation>湿（3 m 吸力）</translation>
    </message>
    <message>
        <source>Head (cm)</source>
        <translation>压力水头（cm）</translation>
    </message>
    <message>
        <source>Water content</source>
        <translation>含水量</translation>
    </message>
    <message>
        <source>The initial water content (m³/m³)</source>
        <translation>初始含水量（m³/m³）</translation>
    </message>
    <message>
        <source>Choose a soil: the databases offer none with its parameters.</source>
        <translation>请选择土壤：数据库中没有带参数的土壤。</translation>
    </message>
    <message>
        <source>Soil profile: %1</source>
        <translation>土壤剖面：%1</translation>
    </message>
    <message>
        <source>The watering must last at least a minute.</source>
        <translation>灌水至少要持续一分钟。</translation>
    </message>
    <message>
        <source>The pulses need on and off durations in hours, such as %1, not &quot;%2&quot;.</source>
        <translation>脉冲需要以小时表示的开停时长，例如 %1，而不是“%2”。</translation>
    </message>
    <message>
        <source>The initial water content (m³/m³) of %1</source>
        <translation>%1 的初始含水量（m³/m³）</translation>
    </message>
    <message>
        <source>%1 of the buried dripper, %2</source>
        <translation>地下滴头的%1，%2</translation>
    </message>
    <message>
        <source>%1 of the buried dripper, %2: 0 compensating, 0.5 turbulent, 1 laminar</source>
        <translation>地下滴头的%1，%2：0 为压力补偿，0.5 为紊流，1 为层流</translation>
    </message>
    <message>
        <source>Inlet head (m)</source>
        <translation>进口水头（m）</translation>
    </message>
    <message>
        <source>Emitter exponent</source>
        <translation>滴头流态指数</translation>
    </message>
    <message>
        <source>The emitter spacing (m)</source>
        <translation>滴头间距（m）</translation>
    </message>
    <message>
        <source>Flow (L/h per m)</source>
        <translation>流量（L/h·m）</translation>
    </message>
    <message>
        <source>Emitters</source>
        <translation>滴头</translation>
    </message>
    <message>
        <source>Single emitter</source>
        <translation>单个滴头</translation>
    </message>
    <message>
        <source>Row, spacing (m)</source>
        <translation>滴头行，间距（m）</translation>
    </message>
    <message>
        <source>Continuous line (drip tape)</source>
        <translation>连续线源（滴灌带）</translation>
    </message>
    <message>
        <source>Emitters this far apart along a lateral, computed in three dimensions</source>
        <translation>沿毛管按此间距布置的滴头，按三维计算</translation>
    </message>
    <message>
        <source>A line source: the flow is per metre of line</source>
        <translation>线源：流量按每米管长计</translation>
    </message>
</context>
<context>
    <name>SettingsSaveNotice</name>
    <message>
        <source>The settings could not be saved to %1; changes made now are lost when Ombrix closes.</source>
        <translation>无法将设置保存到 %1；现在所做的更改将在 Ombrix 关闭时丢失。</translation>
    </message>
</context>
<context>
    <name>SimulationDesignSource</name>
    <message>
        <source>moist soil</source>
        <translation>湿润土壤</translation>
    </message>
    <message>
        <source>wet soil</source>
        <translation>潮湿土壤</translation>
    </message>
    <message>
        <source>dry soil</source>
        <translation>干燥土壤</translation>
    </message>
    <message>
        <source>%1, %2 l/hr, buried emitter, %3</source>
        <translation>%1，%2 l/h，地下滴头，%3</translation>
    </message>
    <message>
        <source>%1, %2 l/hr, surface emitter, %3</source>
        <translation>%1，%2 l/h，地表滴头，%3</translation>
    </message>
    <message>
        <source>The simulation data could not be read: %1</source>
        <translation>无法读取模拟数据：%1</translation>
    </message>
</context>
<context>
    <name>SoilComputation</name>
    <message>
        <source>The soil &apos;%1&apos; is being computed: wait until it is stored, or cancel it.</source>
        <translation>正在计算土壤“%1”：请等待其保存完毕，或将其取消。</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <source>All %1 cases computed; storing the soil...</source>
        <translation>全部 %1 个工况已计算；正在保存土壤...</translation>
    </message>
    <message>
        <source>Computing %1 cases; estimating the time left...</source>
        <translation>正在计算 %1 个工况；正在估算剩余时间...</translation>
    </message>
    <message>
        <source>%1 of %2 cases computed, about %3 left</source>
        <translation>已计算 %1/%2 个工况，约剩 %3</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is still being computed; quitting stores nothing. Quit anyway?</source>
        <translation>土壤“%1”仍在计算；退出将不保存任何内容。仍要退出吗？</translation>
    </message>
</context>
<context>
    <name>SoilComputationPanel</name>
    <message>
        <source>Cases computed</source>
        <translation>已计算工况</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop computing the soil; nothing is stored</source>
        <translation>停止计算土壤；不保存任何内容</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is computed and stored: every window&apos;s soil list has it.</source>
        <translation>土壤“%1”已计算并保存：每个窗口的土壤列表中都有它。</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; was not stored: %2</source>
        <translation>未保存土壤“%1”：%2</translation>
    </message>
</context>
<context>
    <name>SoilCurvesView</name>
    <message>
        <source>Retention and conductivity curves</source>
        <translation>持水曲线与导水率曲线</translation>
    </message>
    <message>
        <source>Suction |h| (cm), log scale</source>
        <translation>吸力 |h|（cm），对数刻度</translation>
    </message>
    <message>
        <source>θ (cm³/cm³)</source>
        <translation>θ（cm³/cm³）</translation>
    </message>
    <message>
        <source>K (cm/day), log scale</source>
        <translation>K（cm/天），对数刻度</translation>
    </message>
    <message>
        <source>The retention and conductivity curves show here once θr, θs, α, n and Ks are valid.</source>
        <translation>θr、θs、α、n 和 Ks 均有效后，这里会显示持水曲线与导水率曲线。</translation>
    </message>
</context>
<context>
    <name>SoilFile</name>
    <message>
        <source>The soil file &apos;%1&apos; %2.</source>
        <translation>土壤文件“%1”%2。</translation>
    </message>
    <message>
        <source>is not a soil file of Ombrix</source>
        <translation>不是 Ombrix 土壤文件</translation>
    </message>
    <message>
        <source>is damaged (its format version &apos;%1&apos; is no version)</source>
        <translation>已损坏（其格式版本“%1”不是有效版本）</translation>
    </message>
    <message>
        <source>was written by a newer version of Ombrix (soil file format %1; this version reads format %2 and older)</source>
        <translation>由更新版本的 Ombrix 写入（土壤文件格式 %1；此版本只能读取格式 %2 及更早版本）</translation>
    </message>
    <message>
        <source>is damaged (its table %1 has %2 rows of the soil&apos;s %3)</source>
        <translation>已损坏（其表 %1 中该土壤有 %2 行，应为 %3 行）</translation>
    </message>
    <message>
        <source>Soil files (*%1)</source>
        <translation>土壤文件 (*%1)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>无法读取（%1）</translation>
    </message>
</context>
<context>
    <name>SoilLayerRows</name>
    <message>
        <source>below %1</source>
        <translation>%1 以下</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>parameters as typed</source>
        <translation>手动输入的参数</translation>
    </message>
    <message>
        <source>Layer %1, %2: %3
%4</source>
        <translation>第 %1 层，%2：%3
%4</translation>
    </message>
</context>
<context>
    <name>SoilModel</name>
    <message>
        <source>standard van Genuchten-Mualem functions (van Genuchten 1980; Mualem 1976)</source>
        <translation>标准 van Genuchten-Mualem 函数（van Genuchten 1980；Mualem 1976）</translation>
    </message>
    <message>
        <source>van Genuchten-Mualem functions with an air-entry head of %1 cm (Vogel, van Genuchten and Cislerova 2001; Ippisch, Vogel and Bastian 2006)</source>
        <translation>带 %1 cm 进气水头的 van Genuchten-Mualem 函数（Vogel、van Genuchten 和 Cislerova 2001；Ippisch、Vogel 和 Bastian 2006）</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>模型：%1</translation>
    </message>
    <message>
        <source>Layer %1: %2</source>
        <translation>第 %1 层：%2</translation>
    </message>
    <message>
        <source>Layer %1, %2: %3</source>
        <translation>第 %1 层，%2：%3</translation>
    </message>
    <message>
        <source>Model of each layer:</source>
        <translation>各层的模型：</translation>
    </message>
    <message>
        <source>The database&apos;s rule: n below %1 takes the air-entry head of %2 cm, without which K falls so steeply at saturation that the time steps of fine soils collapse.</source>
        <translation>数据库的规则：n 小于 %1 时取 %2 cm 的进气水头；否则 K 在接近饱和时下降过陡，细质土壤的时间步会崩溃。</translation>
    </message>
</context>
<context>
    <name>SoilNamePrompt</name>
    <message>
        <source>Invalid Value</source>
        <translation>无效的值</translation>
    </message>
</context>
<context>
    <name>SoilProfileEditor</name>
    <message>
        <source>Layer %1</source>
        <translation>第 %1 层</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>添加土层(&amp;A)</translation>
    </message>
    <message>
        <source>Add a layer below the last one (four at most)</source>
        <translation>在最后一层下方添加一层（最多四层）</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>top (m)</source>
        <translation>顶部（m）</translation>
    </message>
    <message>
        <source>The first layer starts at the surface</source>
        <translation>第一层从地表开始</translation>
    </message>
    <message>
        <source>The depth of the layer&apos;s top below the surface, in metres</source>
        <translation>该层顶部在地表以下的深度，单位为米</translation>
    </message>
    <message>
        <source>Soil of layer %1</source>
        <translation>第 %1 层的土壤</translation>
    </message>
    <message>
        <source>Top of layer %1</source>
        <translation>第 %1 层的顶部</translation>
    </message>
    <message>
        <source>Take layer %1 out</source>
        <translation>移除第 %1 层</translation>
    </message>
    <message>
        <source>Layer %1 (%2)</source>
        <translation>第 %1 层（%2）</translation>
    </message>
    <message>
        <source>Layer %1: choose its soil.</source>
        <translation>第 %1 层：请选择其土壤。</translation>
    </message>
    <message>
        <source>%1: no such soil is listed.</source>
        <translation>%1：列表中没有该土壤。</translation>
    </message>
    <message>
        <source>%1: that soil is layered itself; a layer is of one soil.</source>
        <translation>%1：该土壤本身是分层的；一层只能是一种土壤。</translation>
    </message>
    <message>
        <source>%1: its top &quot;%2&quot; is not a number of metres; numbers are written like %3.</source>
        <translation>%1：其顶部“%2”不是以米为单位的数；数字的写法如 %3。</translation>
    </message>
</context>
<context>
    <name>TextureTriangle</name>
    <message>
        <source>Sand</source>
        <translation>砂土</translation>
    </message>
    <message>
        <source>Loamy Sand</source>
        <translation>壤质砂土</translation>
    </message>
    <message>
        <source>Sandy Loam</source>
        <translation>砂质壤土</translation>
    </message>
    <message>
        <source>Loam</source>
        <translation>壤土</translation>
    </message>
    <message>
        <source>Silt Loam</source>
        <translation>粉砂质壤土</translation>
    </message>
    <message>
        <source>Silt</source>
        <translation>粉土</translation>
    </message>
    <message>
        <source>Sandy Clay Loam</source>
        <translation>砂质黏壤土</translation>
    </message>
    <message>
        <source>Clay Loam</source>
        <translation>黏壤土</translation>
    </message>
    <message>
        <source>Silty Clay Loam</source>
        <translation>粉砂质黏壤土</translation>
    </message>
    <message>
        <source>Sandy Clay</source>
        <translation>砂质黏土</translation>
    </message>
    <message>
        <source>Silty Clay</source>
        <translation>粉砂质黏土</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>黏土</translation>
    </message>
</context>
<context>
    <name>basExport</name>
    <message>
        <source>Print Data to File</source>
        <translation>将数据打印到文件</translation>
    </message>
    <message>
        <source>Simulation Data (*.dat)</source>
        <translation>模拟数据 (*.dat)</translation>
    </message>
    <message>
        <source>The simulation data of &quot;%1&quot; could not be read: %2</source>
        <translation>无法读取“%1”的模拟数据：%2</translation>
    </message>
    <message>
        <source>only part of it could be written; the disc may be full</source>
        <translation>只写入了一部分；磁盘可能已满</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>无法写入文件“%1”：%2</translation>
    </message>
</context>
<context>
    <name>basMDIMain</name>
    <message>
        <source>Ombrix Simulation %1</source>
        <translation>Ombrix 模拟 %1</translation>
    </message>
    <message>
        <source>Exit Ombrix Simulator</source>
        <translation>退出 Ombrix 模拟器</translation>
    </message>
    <message>
        <source>Print Simulation</source>
        <translation>打印模拟</translation>
    </message>
    <message>
        <source>Print PreView of Simulation</source>
        <translation>模拟的打印预览</translation>
    </message>
    <message>
        <source>Create Graph of Simulation</source>
        <translation>创建模拟图形</translation>
    </message>
    <message>
        <source>Update Simulation</source>
        <translation>更新模拟</translation>
    </message>
    <message>
        <source>Select Soil Type</source>
        <translation>选择土壤类型</translation>
    </message>
    <message>
        <source>Design Watering Time and Spacing</source>
        <translation>设计灌水时间与间距</translation>
    </message>
</context>
<context>
    <name>basPrint</name>
    <message>
        <source>Page Number %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>打印于 %1</translation>
    </message>
    <message>
        <source>PrintPRO error: %1</source>
        <translation>PrintPRO 错误：%1</translation>
    </message>
</context>
<context>
    <name>clsUserConLayer</name>
    <message>
        <source>%1 Hour</source>
        <translation>%1 小时</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Ombrix logo</source>
        <translation>Ombrix 标志</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>版本 %1.%2.%3</translation>
    </message>
    <message>
        <source>App Description</source>
        <translation>应用程序说明</translation>
    </message>
    <message>
        <source>Warning: ...</source>
        <translation>警告：...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>系统信息(&amp;S)...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>系统信息暂时不可用</translation>
    </message>
</context>
<context>
    <name>frmDesign</name>
    <message>
        <source>%1: enter a number of %2, such as 0.3, not &apos;%3&apos;.</source>
        <translation>%1：请输入 %2 的数，例如 0.3，而不是“%3”。</translation>
    </message>
    <message>
        <source>Design - %1</source>
        <translation>设计 - %1</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Root-zone depth D</source>
        <translation>根区深度 D</translation>
    </message>
    <message>
        <source>Emitter spacing Se</source>
        <translation>滴头间距 Se</translation>
    </message>
    <message>
        <source>Lateral spacing Sl</source>
        <translation>毛管间距 Sl</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Design: %1</source>
        <translation>设计：%1</translation>
    </message>
</context>
<context>
    <name>frmGraphOptions</name>
    <message>
        <source>Graph Options</source>
        <translation>图形选项</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>General  Options</source>
        <translation>常规选项</translation>
    </message>
    <message>
        <source>Graphing General Options</source>
        <translation>图形常规选项</translation>
    </message>
    <message>
        <source>Axis Options</source>
        <translation>坐标轴选项</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Select Line Width in Points between 1 and 5</source>
        <translation>选择线宽（磅），1 至 5</translation>
    </message>
    <message>
        <source>Select Emitter Depth between 0.1 - 1.5 m</source>
        <translation>选择滴头埋深，0.1 至 1.5 m</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>Emitter Depth</source>
        <translation>滴头埋深</translation>
    </message>
    <message>
        <source>Check for Logarithmic Timescale simulation</source>
        <translation>勾选以使用对数时间刻度进行模拟</translation>
    </message>
    <message>
        <source>Logarithimic Time Scale</source>
        <translation>对数时间刻度</translation>
    </message>
    <message>
        <source>Check if you want the Graph Background to be colored</source>
        <translation>勾选以给图形背景着色</translation>
    </message>
    <message>
        <source>Color Background</source>
        <translation>彩色背景</translation>
    </message>
    <message>
        <source>Time steps</source>
        <translation>时间步</translation>
    </message>
    <message>
        <source>Insert No. of Time Steps 1 - 6</source>
        <translation>输入时间步数，1 至 6</translation>
    </message>
    <message>
        <source>No. Time Steps</source>
        <translation>时间步数</translation>
    </message>
    <message>
        <source>Select Time Step Color</source>
        <translation>选择时间步颜色</translation>
    </message>
    <message>
        <source>Click to Go to Previouse Time Step</source>
        <translation>单击转到上一个时间步</translation>
    </message>
    <message>
        <source>Double Click to Select Color</source>
        <translation>双击选择颜色</translation>
    </message>
    <message>
        <source>Click to Go to Next Time Step color</source>
        <translation>单击转到下一个时间步的颜色</translation>
    </message>
    <message>
        <source>Time step colour</source>
        <translation>时间步颜色</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X 轴</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Check to draw a metre across as long as a metre down</source>
        <translation>勾选后横向一米与纵向一米等长</translation>
    </message>
    <message>
        <source>Equal scale</source>
        <translation>等比例</translation>
    </message>
    <message>
        <source>Check to title each axis with its unit</source>
        <translation>勾选为每个坐标轴加上带单位的标题</translation>
    </message>
    <message>
        <source>Axis titles with units</source>
        <translation>带单位的坐标轴标题</translation>
    </message>
    <message>
        <source>Units of the axes, readout, legend, export and design answers</source>
        <translation>坐标轴、读数、图例、导出和设计结果的单位</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Check to Autoscale the  %1 Axis</source>
        <translation>勾选以自动缩放 %1 轴</translation>
    </message>
    <message>
        <source>Auto Scale %1 Axis</source>
        <translation>%1 轴自动缩放</translation>
    </message>
    <message>
        <source>Enter the Maximum %1 value between .2 - 2</source>
        <translation>输入 %1 的最大值，.2 至 2</translation>
    </message>
    <message>
        <source>Enter the %1 axis no of Decimal Places betwee 0-2</source>
        <translation>输入 %1 轴的小数位数，0 至 2</translation>
    </message>
    <message>
        <source>Max. %1 Axis</source>
        <translation>%1 轴最大值</translation>
    </message>
    <message>
        <source>No. Dec Places</source>
        <translation>小数位数</translation>
    </message>
    <message>
        <source>Select Emitter Depth between %1 - %2 %3</source>
        <translation>选择滴头埋深，%1 至 %2 %3</translation>
    </message>
    <message>
        <source>Enter the Maximum X value between %1 - %2 %3</source>
        <translation>输入 X 的最大值，%1 至 %2 %3</translation>
    </message>
    <message>
        <source>Enter the Maximum Y value between %1 - %2 %3</source>
        <translation>输入 Y 的最大值，%1 至 %2 %3</translation>
    </message>
    <message>
        <source>Time Step 1</source>
        <translation>时间步 1</translation>
    </message>
    <message>
        <source>Time Step %1</source>
        <translation>时间步 %1</translation>
    </message>
    <message>
        <source>First Field must be Entered</source>
        <translation>必须填写第一个字段</translation>
    </message>
    <message>
        <source>Second Field must be Entered</source>
        <translation>必须填写第二个字段</translation>
    </message>
</context>
<context>
    <name>frmMDIMain</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>New Scenario...</source>
        <translation>新建情景...</translation>
    </message>
    <message>
        <source>Open Scenario...</source>
        <translation>打开情景...</translation>
    </message>
    <message>
        <source>Save Scenario</source>
        <translation>保存情景</translation>
    </message>
    <message>
        <source>Save Scenario As...</source>
        <translation>情景另存为...</translation>
    </message>
    <message>
        <source>Print &amp;Data to File</source>
        <translation>将数据打印到文件(&amp;D)</translation>
    </message>
    <message>
        <source>Print Pre&amp;View</source>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Design...</source>
        <translation>设计...</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>平铺</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>层叠</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>Ombrix logo</source>
        <translation>Ombrix 标志</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Open Scenario</source>
        <translation>打开情景</translation>
    </message>
    <message>
        <source>Ombrix scenarios (*.ombrix);;All files (*)</source>
        <translation>Ombrix 情景 (*.ombrix);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The scenario was not opened: %1</source>
        <translation>未打开情景：%1</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>关于 Ombrix</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pointer position</source>
        <translation>指针位置</translation>
    </message>
    <message>
        <source>Emitter delivery</source>
        <translation>滴头出水</translation>
    </message>
    <message>
        <source>Select Soil Type</source>
        <translation>选择土壤类型</translation>
    </message>
    <message>
        <source>Click To Select Soil Type</source>
        <translation>单击选择土壤类型</translation>
    </message>
    <message>
        <source>Double Click to Select Soil Type</source>
        <translation>双击选择土壤类型</translation>
    </message>
    <message>
        <source>Select Flow and Time</source>
        <translation>选择流量与时间</translation>
    </message>
    <message>
        <source>Flow (l/hr)</source>
        <translation>流量（l/h）</translation>
    </message>
    <message>
        <source>Select Flow Rate in litres/hour</source>
        <translation>选择流量（升/小时）</translation>
    </message>
    <message>
        <source>Time (hr)</source>
        <translation>时间（h）</translation>
    </message>
    <message>
        <source>Select maximum time for simulation (hours)</source>
        <translation>选择模拟的最长时间（小时）</translation>
    </message>
    <message>
        <source>Select Emitter Type</source>
        <translation>选择滴头类型</translation>
    </message>
    <message>
        <source>Surface Emitter</source>
        <translation>地表滴头</translation>
    </message>
    <message>
        <source>Buried Emitter</source>
        <translation>地下滴头</translation>
    </message>
    <message>
        <source>Initial Water Conditions</source>
        <translation>初始含水条件</translation>
    </message>
    <message>
        <source>Dry (10m Suction)</source>
        <translation>干（10 m 吸力）</translation>
    </message>
    <message>
        <source>Moist (6m Suction)</source>
        <translation>润（6 m 吸力）</translation>
    </message>
    <message>
        <source>Wet (3m Suction)</source>
        <translation>湿（3 m 吸力）</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is no longer in the own soils database. The window shows &apos;%2&apos; instead.</source>
        <translation>土壤“%1”已不在自定义土壤数据库中。窗口改为显示“%2”。</translation>
    </message>
    <message>
        <source>Select Soil Type For %1</source>
        <translation>为 %1 选择土壤类型</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>更大</translation>
    </message>
</context>
<context>
    <name>frmNewSoil</name>
    <message>
        <source>Invalid Value</source>
        <translation>无效的值</translation>
    </message>
    <message>
        <source>layered: %1 layers</source>
        <translation>分层：%1 层</translation>
    </message>
    <message>
        <source>New Soil</source>
        <translation>新建土壤</translation>
    </message>
    <message>
        <source>Cases computed</source>
        <translation>已计算工况</translation>
    </message>
    <message>
        <source>Compute runs every case of the soil; it is stored once all have passed their water-balance check.</source>
        <translation>“计算”会运行该土壤的所有工况；全部通过水量平衡检查后才保存。</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>土壤</translation>
    </message>
    <message>
        <source>The soil&apos;s name in the soil list, unlike every other&apos;s</source>
        <translation>土壤在土壤列表中的名称，不能与其他土壤重名</translation>
    </message>
    <message>
        <source>A short description</source>
        <translation>简短说明</translation>
    </message>
    <message>
        <source>The soil&apos;s classification, as you name it</source>
        <translation>土壤的分类，由您命名</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名称(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Texture</source>
        <translation>质地(&amp;T)</translation>
    </message>
    <message>
        <source>C&amp;lassification</source>
        <translation>分类(&amp;L)</translation>
    </message>
    <message>
        <source>Sand content, percent</source>
        <translation>砂粒含量，百分比</translation>
    </message>
    <message>
        <source>Silt content, percent</source>
        <translation>粉粒含量，百分比</translation>
    </message>
    <message>
        <source>Clay content, percent: shown in the soil list</source>
        <translation>黏粒含量，百分比：显示在土壤列表中</translation>
    </message>
    <message>
        <source>Use Class &amp;Values</source>
        <translation>使用该类参数(&amp;V)</translation>
    </message>
    <message>
        <source>Start from the parameters of the bundled soil of this texture class</source>
        <translation>以该质地类别的内置土壤参数为起点</translation>
    </message>
    <message>
        <source>Hydraulic Parameters (van Genuchten-Mualem)</source>
        <translation>水力参数（van Genuchten-Mualem）</translation>
    </message>
    <message>
        <source>Start &amp;from</source>
        <translation>起点(&amp;F)</translation>
    </message>
    <message>
        <source>A bundled soil whose parameters to start from</source>
        <translation>作为参数起点的内置土壤</translation>
    </message>
    <message>
        <source>&amp;Use Values</source>
        <translation>使用这些值(&amp;U)</translation>
    </message>
    <message>
        <source>La&amp;yers</source>
        <translation>分层(&amp;Y)</translation>
    </message>
    <message>
        <source>Tick to make a layered soil: its layers&apos; soils give its hydraulic parameters</source>
        <translation>勾选以创建分层土壤：各层的土壤给出其水力参数</translation>
    </message>
    <message>
        <source>Up to four layers from the surface down, each of a listed soil from its top to the next layer&apos;s top. The first layer&apos;s soil gives the texture and the clay where none are typed.</source>
        <translation>自地表向下最多四层，每层为列表中的一种土壤，从其顶部延伸到下一层的顶部。未填写质地和黏粒时取第一层土壤的值。</translation>
    </message>
    <message>
        <source>Sand (%)</source>
        <translation>砂粒（%）</translation>
    </message>
    <message>
        <source>Silt (%)</source>
        <translation>粉粒（%）</translation>
    </message>
    <message>
        <source>The bundled database holds no parameters to start from</source>
        <translation>内置数据库中没有可作起点的参数</translation>
    </message>
    <message>
        <source>USDA texture class: none yet (sand, silt and clay summing to 100 give it)</source>
        <translation>USDA 质地类别：暂无（砂粒、粉粒和黏粒之和为 100 时给出）</translation>
    </message>
    <message>
        <source>USDA texture class: %1</source>
        <translation>USDA 质地类别：%1</translation>
    </message>
    <message>
        <source>Edit Soil</source>
        <translation>编辑土壤</translation>
    </message>
    <message>
        <source>Compute runs every case of the soil again; its rows are replaced once all have passed their water-balance check, and windows that show it draw it anew.</source>
        <translation>“计算”会重新运行该土壤的所有工况；全部通过水量平衡检查后替换其数据行，显示该土壤的窗口会重新绘制。</translation>
    </message>
    <message>
        <source>Give both sand and silt (%), or neither.</source>
        <translation>请同时填写砂粒和粉粒（%），或都不填。</translation>
    </message>
    <message>
        <source>Sand, silt and clay (%) must sum to 100.</source>
        <translation>砂粒、粉粒和黏粒（%）之和必须为 100。</translation>
    </message>
    <message>
        <source>A layered soil needs a second layer: add one, or untick Layers for a soil of one layer.</source>
        <translation>分层土壤需要第二层：请添加一层，或取消勾选“分层”以使用单层土壤。</translation>
    </message>
    <message>
        <source>%1 of %2 is above %3, the most a soil usually has.</source>
        <translation>%1 为 %2，超过了土壤通常的最大值 %3。</translation>
    </message>
    <message>
        <source>Unusual Value</source>
        <translation>异常值</translation>
    </message>
    <message>
        <source>%1

Continue anyway?</source>
        <translation>%1

仍要继续吗？</translation>
    </message>
    <message>
        <source>%1 (closing this window lets it go on)</source>
        <translation>%1（关闭此窗口后计算仍会继续）</translation>
    </message>
    <message>
        <source>Cancelled: nothing was stored.</source>
        <translation>已取消：未保存任何内容。</translation>
    </message>
    <message>
        <source>Nothing was stored.</source>
        <translation>未保存任何内容。</translation>
    </message>
    <message>
        <source>The soil was not stored: %1</source>
        <translation>未保存土壤：%1</translation>
    </message>
    <message>
        <source>&amp;Sand (%)</source>
        <translation>砂粒（%）(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;ilt (%)</source>
        <translation>粉粒（%）(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Clay (%)</source>
        <translation>黏粒（%）(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>模型(&amp;M)</translation>
    </message>
    <message>
        <source>Standard functions</source>
        <translation>标准函数</translation>
    </message>
    <message>
        <source>Air-entry head of %1 cm</source>
        <translation>进气水头 %1 cm</translation>
    </message>
</context>
<context>
    <name>frmPrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Click Return to Return to Ombrix</source>
        <translation>单击“返回”回到 Ombrix</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Click to see previous page</source>
        <translation>单击查看上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Click to see next page</source>
        <translation>单击查看下一页</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Click OK to return to Ombrix</source>
        <translation>单击“确定”回到 Ombrix</translation>
    </message>
</context>
<context>
    <name>frmScenario</name>
    <message>
        <source>Ombrix scenarios (*.ombrix)</source>
        <translation>Ombrix 情景 (*.ombrix)</translation>
    </message>
    <message>
        <source>Ombrix Scenario %1[*]</source>
        <translation>Ombrix 情景 %1[*]</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Compute the scenario on a thread of its own</source>
        <translation>在独立线程中计算情景</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop computing; nothing of it is kept</source>
        <translation>停止计算；不保留任何结果</translation>
    </message>
    <message>
        <source>Hours computed</source>
        <translation>已计算小时数</translation>
    </message>
    <message>
        <source>Enter the scenario and press Compute.</source>
        <translation>输入情景后单击“计算”。</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Hour shown</source>
        <translation>显示的小时</translation>
    </message>
    <message>
        <source>Colour map</source>
        <translation>色图</translation>
    </message>
    <message>
        <source>Water content</source>
        <translation>含水量</translation>
    </message>
    <message>
        <source>Degree of saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Outlines at hours</source>
        <translation>绘制轮廓的小时</translation>
    </message>
    <message>
        <source>Whole hours, separated by commas; the hour shown is always outlined</source>
        <translation>整数小时，用逗号分隔；显示的小时总会绘制轮廓</translation>
    </message>
    <message>
        <source>Results of every hour</source>
        <translation>每小时的结果</translation>
    </message>
    <message>
        <source>r (m)</source>
        <translation>r（m）</translation>
    </message>
    <message>
        <source>Depth below (m)</source>
        <translation>下方深度（m）</translation>
    </message>
    <message>
        <source>Extent above (m)</source>
        <translation>上方范围（m）</translation>
    </message>
    <message>
        <source>Applied (L)</source>
        <translation>施加（L）</translation>
    </message>
    <message>
        <source>Stored (L)</source>
        <translation>储存（L）</translation>
    </message>
    <message>
        <source>Drained (L)</source>
        <translation>排出（L）</translation>
    </message>
    <message>
        <source>The soils could not be read.</source>
        <translation>无法读取土壤。</translation>
    </message>
    <message>
        <source>Computing %1 h; estimating the time left...</source>
        <translation>正在计算 %1 h；正在估算剩余时间...</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <source>%1 computed, about %2 left</source>
        <translation>已计算 %1，约剩 %2</translation>
    </message>
    <message>
        <source>%1 computed; estimating the time left...</source>
        <translation>已计算 %1；正在估算剩余时间...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was kept.</source>
        <translation>已取消：未保留任何结果。</translation>
    </message>
    <message>
        <source>The scenario was not computed: %1</source>
        <translation>未计算情景：%1</translation>
    </message>
    <message>
        <source>Computed in %1 s; the water balance closes within %2 %.</source>
        <translation>计算耗时 %1 s；水量平衡误差在 %2 % 以内。</translation>
    </message>
    <message>
        <source>Outlines at hours: &quot;%1&quot; is not an hour of the scenario; give whole hours from 1 to %2, separated by commas.</source>
        <translation>绘制轮廓的小时：“%1”不是情景中的小时；请输入 1 至 %2 的整数小时，用逗号分隔。</translation>
    </message>
    <message>
        <source>Outlines at hours: the graph outlines at most %1 hours.</source>
        <translation>绘制轮廓的小时：图形最多绘制 %1 个小时的轮廓。</translation>
    </message>
    <message>
        <source>The inputs have changed: press Compute to see them.</source>
        <translation>输入已更改：单击“计算”查看结果。</translation>
    </message>
    <message>
        <source>The scenario was not saved: %1</source>
        <translation>未保存情景：%1</translation>
    </message>
    <message>
        <source>Save Scenario As</source>
        <translation>情景另存为</translation>
    </message>
    <message>
        <source>The scenario of &apos;%1&apos; is not saved. Save it?</source>
        <translation>“%1”的情景尚未保存。要保存吗？</translation>
    </message>
    <message>
        <source>The buried dripper: inlet head %1 m, exponent %2.</source>
        <translation>地下滴头：进口水头 %1 m，流态指数 %2。</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>View of the row</source>
        <translation>该行的视图</translation>
    </message>
    <message>
        <source>Depth of the plan (m)</source>
        <translation>平面的深度（m）</translation>
    </message>
    <message>
        <source>The depth below the surface the plan shows</source>
        <translation>平面所示的地表以下深度</translation>
    </message>
    <message>
        <source>Neighbouring bulbs meet by hour %1.</source>
        <translation>相邻湿润体在第 %1 小时前相接。</translation>
    </message>
    <message>
        <source>Neighbouring bulbs do not meet within %1 h.</source>
        <translation>相邻湿润体在 %1 h 内不相接。</translation>
    </message>
    <message>
        <source>x along (m)</source>
        <translation>x 沿行（m）</translation>
    </message>
    <message>
        <source>y across, emitter (m)</source>
        <translation>y 横向，滴头处（m）</translation>
    </message>
    <message>
        <source>y across, midpoint (m)</source>
        <translation>y 横向，中间处（m）</translation>
    </message>
    <message>
        <source>Depth below, emitter (m)</source>
        <translation>下方深度，滴头处（m）</translation>
    </message>
    <message>
        <source>Depth below, midpoint (m)</source>
        <translation>下方深度，中间处（m）</translation>
    </message>
    <message>
        <source>y across (m)</source>
        <translation>y 横向（m）</translation>
    </message>
    <message>
        <source>Applied (L/m)</source>
        <translation>施加（L/m）</translation>
    </message>
    <message>
        <source>Stored (L/m)</source>
        <translation>储存（L/m）</translation>
    </message>
    <message>
        <source>Drained (L/m)</source>
        <translation>排出（L/m）</translation>
    </message>
</context>
<context>
    <name>frmSoilDes</name>
    <message>
        <source>Select SoilType</source>
        <translation>选择土壤类型</translation>
    </message>
    <message>
        <source>Select SoilType by clicking on the desired row.</source>
        <translation>单击所需的行选择土壤类型。</translation>
    </message>
    <message>
        <source>Soil types</source>
        <translation>土壤类型</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Select SoilType by clicking on appropriate row.</source>
        <translation>单击相应的行选择土壤类型。</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Click to Return to Simulator</source>
        <translation>单击返回模拟器</translation>
    </message>
    <message>
        <source>New Soil...</source>
        <translation>新建土壤...</translation>
    </message>
    <message>
        <source>Compute a soil of your own</source>
        <translation>计算自定义土壤</translation>
    </message>
    <message>
        <source>Remove Soil</source>
        <translation>删除土壤</translation>
    </message>
    <message>
        <source>Remove the selected soil of your own</source>
        <translation>删除所选的自定义土壤</translation>
    </message>
    <message>
        <source>&amp;Own Soils</source>
        <translation>自定义土壤(&amp;O)</translation>
    </message>
    <message>
        <source>Edit, duplicate, export or import a soil of your own</source>
        <translation>编辑、复制、导出或导入自定义土壤</translation>
    </message>
    <message>
        <source>&amp;New Soil...</source>
        <translation>新建土壤(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Remove Soil</source>
        <translation>删除土壤(&amp;R)</translation>
    </message>
    <message>
        <source>Remove the soil &apos;%1&apos; and its wetting patterns? A window that shows it goes back to the first soil.</source>
        <translation>删除土壤“%1”及其湿润模式吗？显示它的窗口将回到第一个土壤。</translation>
    </message>
    <message>
        <source>Duplicate Soil</source>
        <translation>复制土壤</translation>
    </message>
    <message>
        <source>Name of the copy of &apos;%1&apos;:</source>
        <translation>“%1”副本的名称：</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 副本</translation>
    </message>
    <message>
        <source>Export Soil</source>
        <translation>导出土壤</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; was exported to &apos;%2&apos;.</source>
        <translation>土壤“%1”已导出到“%2”。</translation>
    </message>
    <message>
        <source>Import Soil</source>
        <translation>导入土壤</translation>
    </message>
    <message>
        <source>%1
Name of the imported soil:</source>
        <translation>%1
导入土壤的名称：</translation>
    </message>
    <message>
        <source>&amp;Edit Soil...</source>
        <translation>编辑土壤(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Duplicate Soil...</source>
        <translation>复制土壤(&amp;D)...</translation>
    </message>
    <message>
        <source>E&amp;xport Soil...</source>
        <translation>导出土壤(&amp;X)...</translation>
    </message>
    <message>
        <source>&amp;Import Soil...</source>
        <translation>导入土壤(&amp;I)...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>A software tool to display approximate wetting patterns from drippers</source>
        <translation>显示滴头近似湿润模式的软件工具</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>免责声明</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
