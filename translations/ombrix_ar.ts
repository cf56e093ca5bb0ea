<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AcceptedRanges</name>
    <message>
        <source>above %1 to below %2</source>
        <translation>أكبر من %1 وحتى أقل من %2</translation>
    </message>
    <message>
        <source>above %1 to %2</source>
        <translation>أكبر من %1 وحتى %2</translation>
    </message>
    <message>
        <source>from %1 to below %2</source>
        <translation>من %1 وحتى أقل من %2</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>%1 must be a number %2.</source>
        <translation>يجب أن تكون قيمة %1 عددًا %2.</translation>
    </message>
    <message>
        <source>θr (residual water content)</source>
        <translation>θr (المحتوى المائي المتبقي)</translation>
    </message>
    <message>
        <source>class means 0.034 to 0.100 (Carsel and Parrish 1988) and up to about 0.12 (Rosetta, Schaap et al. 2001); fits of single soils go higher</source>
        <translation>متوسطات الأصناف من 0.034 إلى 0.100 (Carsel وParrish 1988) وحتى نحو 0.12 (Rosetta، Schaap وآخرون 2001)؛ وتتجاوز ذلك مطابقات ترب منفردة</translation>
    </message>
    <message>
        <source>θs (saturated water content)</source>
        <translation>θs (المحتوى المائي عند التشبع)</translation>
    </message>
    <message>
        <source>class means 0.36 to 0.46 (Carsel and Parrish) and 0.38 to 0.49 (Rosetta); mineral soils, not peat</source>
        <translation>متوسطات الأصناف من 0.36 إلى 0.46 (Carsel وParrish) ومن 0.38 إلى 0.49 (Rosetta)؛ ترب معدنية لا خث</translation>
    </message>
    <message>
        <source>α (1/cm)</source>
        <translation>α (1/cm)</translation>
    </message>
    <message>
        <source>air entry between 2 cm and 10 m of suction; class means 0.005 to 0.145 (Carsel and Parrish)</source>
        <translation>دخول الهواء بين 2 cm و10 m من الشد؛ متوسطات الأصناف من 0.005 إلى 0.145 (Carsel وParrish)</translation>
    </message>
    <message>
        <source>class means 1.09 to 2.68 (Carsel and Parrish) and 1.25 to 3.18 (Rosetta); very uniform sands reach 4 to 8; at n = 1 the retention curve is flat</source>
        <translation>متوسطات الأصناف من 1.09 إلى 2.68 (Carsel وParrish) ومن 1.25 إلى 3.18 (Rosetta)؛ تبلغ الرمال المتجانسة جدًا 4 إلى 8؛ وعند n = 1 يكون منحنى الاحتفاظ مستويًا</translation>
    </message>
    <message>
        <source>Ks (cm/day)</source>
        <translation>Ks (cm/يوم)</translation>
    </message>
    <message>
        <source>class means 0.48 (silty clay) to 712.8 cm/day (sand, Carsel and Parrish), coarse uniform sands several times more; below 0.1 cm/day a soil takes almost nothing from a dripper</source>
        <translation>متوسطات الأصناف من 0.48 (طين سلتي) إلى 712.8 cm/يوم (رمل، Carsel وParrish)، وتزيد الرمال الخشنة المتجانسة عدة أضعاف؛ ودون 0.1 cm/يوم لا تكاد التربة تأخذ شيئًا من المنقط</translation>
    </message>
    <message>
        <source>θs (saturated water content) must exceed θr (residual water content) by at least %1.</source>
        <translation>يجب أن يزيد θs (المحتوى المائي عند التشبع) على θr (المحتوى المائي المتبقي) بمقدار %1 على الأقل.</translation>
    </message>
    <message>
        <source>The flow rate (L/h)</source>
        <translation>معدل التدفق (L/h)</translation>
    </message>
    <message>
        <source>the rated flows of drip emitters and bubblers; below 0.1 L/h the mass balance is lost in rounding</source>
        <translation>التدفقات الاسمية للمنقطات والفوارات؛ ودون 0.1 L/h يضيع توازن الكتلة في التقريب</translation>
    </message>
    <message>
        <source>The initial head (cm)</source>
        <translation>ضاغط الضغط الابتدائي (cm)</translation>
    </message>
    <message>
        <source>from the permanent wilting point (-15 000 cm) to nearly saturated; wetter soil leaves no room for a wetting front</source>
        <translation>من نقطة الذبول الدائم (-15 000 cm) حتى شبه التشبع؛ التربة الأرطب لا تترك مجالًا لجبهة ترطيب</translation>
    </message>
    <message>
        <source>The time followed (h)</source>
        <translation>المدة المتتبعة (h)</translation>
    </message>
    <message>
        <source>four days, watering included; the database&apos;s cases run 48 h</source>
        <translation>أربعة أيام بما فيها الري؛ تمتد حالات قاعدة البيانات 48 h</translation>
    </message>
    <message>
        <source>The refinement</source>
        <translation>درجة التنعيم</translation>
    </message>
    <message>
        <source>coarser cells no longer resolve the emitter&apos;s 1-cm cavity; four times finer has 16 times the cells and takes about 50 times as long</source>
        <translation>الخلايا الأخشن لا تمثل تجويف المنقط ذا 1 cm؛ والتنعيم أربع مرات يعطي 16 ضعف الخلايا ويستغرق نحو 50 ضعف الوقت</translation>
    </message>
    <message>
        <source>The largest time step (h)</source>
        <translation>أكبر خطوة زمنية (h)</translation>
    </message>
    <message>
        <source>shorter caps need more than 48 000 steps for the database&apos;s 48 hours; the hour table needs steps of at most an hour</source>
        <translation>الحدود الأقصر تحتاج أكثر من 48 000 خطوة لساعات قاعدة البيانات الـ 48؛ ويحتاج جدول الساعات خطوات لا تتجاوز ساعة</translation>
    </message>
    <message>
        <source>The front threshold (rise of water content)</source>
        <translation>عتبة الجبهة (الزيادة في المحتوى المائي)</translation>
    </message>
    <message>
        <source>a field measurement of water content resolves about 0.01; below 0.001 the front follows the numerical tail</source>
        <translation>القياس الحقلي للمحتوى المائي يميز نحو 0.01؛ ودون 0.001 تتبع الجبهة الذيل العددي</translation>
    </message>
    <message>
        <source>The air-entry head (cm)</source>
        <translation>ضاغط دخول الهواء (cm)</translation>
    </message>
    <message>
        <source>the air-entry heads of Vogel, van Genuchten and Cislerova (2001) are a few cm; 0 gives the standard functions</source>
        <translation>ضواغط دخول الهواء عند Vogel وvan Genuchten وCislerova (2001) بضعة cm؛ والقيمة 0 تعطي الدوال القياسية</translation>
    </message>
    <message>
        <source>The inlet head (m)</source>
        <translation>ضاغط المدخل (m)</translation>
    </message>
    <message>
        <source>drip laterals run at about 5 to 20 m of water, with room either side</source>
        <translation>تعمل الخطوط الفرعية للتنقيط عند نحو 5 إلى 20 m من عمود الماء، مع هامش في الاتجاهين</translation>
    </message>
    <message>
        <source>The emitter exponent</source>
        <translation>أس المنقط</translation>
    </message>
    <message>
        <source>0 for a pressure-compensating emitter, about 0.5 for a turbulent-flow (non-compensating) one, 1 for laminar flow</source>
        <translation>0 للمنقط المعوض للضغط، ونحو 0.5 للمنقط ذي الجريان المضطرب (غير المعوض)، و1 للجريان الصفائحي</translation>
    </message>
</context>
<context>
    <name>CTextBox</name>
    <message>
        <source>Invalid Value</source>
        <translation>قيمة غير صالحة</translation>
    </message>
</context>
<context>
    <name>DesignReport</name>
    <message>
        <source>%1 min</source>
        <translation>%1 دقيقة</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ساعة</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ساعة و%2 دقيقة</translation>
    </message>
    <message>
        <source>The database holds no rows for this case.</source>
        <translation>لا تحتوي قاعدة البيانات على صفوف لهذه الحالة.</translation>
    </message>
    <message>
        <source>Root-zone depth D: enter a depth greater than 0 %1.</source>
        <translation>عمق منطقة الجذور D: أدخل عمقًا أكبر من 0 %1.</translation>
    </message>
    <message>
        <source>Root-zone depth D: enter a depth below the buried emitter (%1).</source>
        <translation>عمق منطقة الجذور D: أدخل عمقًا أسفل المنقط المدفون (%1).</translation>
    </message>
    <message>
        <source>Root-zone depth D: %1 is not reached within %2 hours (the wetted zone reaches %3).</source>
        <translation>عمق منطقة الجذور D: لا يُبلغ %1 خلال %2 ساعة (تصل المنطقة المبتلة إلى %3).</translation>
    </message>
    <message>
        <source>Emitter spacing Se: enter a spacing greater than 0 %1.</source>
        <translation>المسافة بين المنقطات Se: أدخل مسافة أكبر من 0 %1.</translation>
    </message>
    <message>
        <source>Lateral spacing Sl: enter a spacing greater than 0 %1.</source>
        <translation>المسافة بين الخطوط الفرعية Sl: أدخل مسافة أكبر من 0 %1.</translation>
    </message>
    <message>
        <source>Watering time to reach D = %1: %2</source>
        <translation>زمن الري لبلوغ D = %1: %2</translation>
    </message>
    <message>
        <source>Wetted diameter 2r at that time: %1</source>
        <translation>القطر المبتل 2r عند ذلك الوقت: %1</translation>
    </message>
    <message>
        <source>Design rule, 80 % of 2r: Se ≤ %1</source>
        <translation>قاعدة التصميم، 80 % من 2r: Se ≤ %1</translation>
    </message>
    <message>
        <source>Depth of water per watering: %1</source>
        <translation>عمق الماء في كل رية: %1</translation>
    </message>
    <message>
        <source>Width at D after %1 h: the %1-hour bulb does not reach D</source>
        <translation>العرض عند D بعد %1 h: لا تبلغ البصلة المبتلة بعد %1 ساعة العمق D</translation>
    </message>
    <message>
        <source>Width at D after %1 h: %2</source>
        <translation>العرض عند D بعد %1 h: %2</translation>
    </message>
    <message>
        <source>up to Se = 2r = %1</source>
        <translation>حتى Se = 2r = %1</translation>
    </message>
    <message>
        <source>Bulbs meet %1</source>
        <translation>تلتقي البصلات المبتلة %1</translation>
    </message>
    <message>
        <source>Bulbs meet at Se = %1: %2 (%3)</source>
        <translation>تلتقي البصلات المبتلة عند Se = %1: %2 (%3)</translation>
    </message>
    <message>
        <source>a strip 2r wide, A = Se · 2r</source>
        <translation>شريط عرضه 2r، A = Se · 2r</translation>
    </message>
    <message>
        <source>separate bulbs, A = πr²</source>
        <translation>بصلات منفصلة، A = πr²</translation>
    </message>
    <message>
        <source>Wetted area P: %1 % (%2)</source>
        <translation>المساحة المبتلة P: %1 % (%2)</translation>
    </message>
    <message>
        <source>Between the hourly rows the sizes are interpolated linearly in time; before the first hour from the start, when nothing is wetted.</source>
        <translation>بين صفوف الساعات تُستكمل الأبعاد خطيًا مع الزمن؛ وقبل الساعة الأولى من البداية حين لا يكون شيء مبتلًا.</translation>
    </message>
    <message>
        <source>Width at D: from the half-ellipse the graph draws after %1 h, r across and zplus below the emitter (zminus above): 2r√(1 − ((D − e)/zplus)²).</source>
        <translation>العرض عند D: من نصف القطع الناقص الذي يرسمه الرسم البياني بعد %1 h، بعرض r وبعمق zplus تحت المنقط (وzminus فوقه): 2r√(1 − ((D − e)/zplus)²).</translation>
    </message>
    <message>
        <source>Wetted area after Keller and Karmeli (1974): P = 100 · min(1, A / (Se · Sl)).</source>
        <translation>المساحة المبتلة وفق Keller وKarmeli (1974): P = 100 · min(1, A / (Se · Sl)).</translation>
    </message>
    <message>
        <source>Wetted width 2r across the row at an emitter then: %1</source>
        <translation>العرض المبتل 2r عبر الخط عند منقط في ذلك الوقت: %1</translation>
    </message>
    <message>
        <source>Watering time to reach D = %1: %2 from the start (the watering stops after %3)</source>
        <translation>زمن الري لبلوغ D = %1: %2 من البداية (يتوقف الري بعد %3)</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>لم يُبلغ</translation>
    </message>
    <message>
        <source>Width across the row at D after %1 h: %2 at an emitter, %3 midway</source>
        <translation>العرض عبر الخط عند D بعد %1 h: %2 عند منقط، و%3 في المنتصف</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>no</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: yes, by hour %2 (3-D strip)</source>
        <translation>تلتقي البصلات عند Se للخط = %1: نعم، بحلول الساعة %2 (شريط ثلاثي الأبعاد)</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: not yet, in hour %2 (3-D strip)</source>
        <translation>تلتقي البصلات عند Se للخط = %1: ليس بعد، في الساعة %2 (شريط ثلاثي الأبعاد)</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: no, not within %2 h (3-D strip)</source>
        <translation>تلتقي البصلات عند Se للخط = %1: لا، ليس خلال %2 h (شريط ثلاثي الأبعاد)</translation>
    </message>
    <message>
        <source>the row&apos;s strip, A = %1 per emitter</source>
        <translation>شريط الخط، A = %1 لكل منقط</translation>
    </message>
    <message>
        <source>Buried emitter at %1 (%2): the zone&apos;s bottom is the emitter depth e + zplus.</source>
        <translation>منقط مدفون على عمق %1 (%2): قاع المنطقة هو عمق المنقط e + zplus.</translation>
    </message>
    <message>
        <source>the scenario&apos;s</source>
        <translation>عمق السيناريو</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>خيارات الرسم البياني</translation>
    </message>
    <message>
        <source>Emitter row: Se is the row&apos;s, and the answers come from its 3-D strip instead of the 2r rule: r is the half-width across the row at an emitter, D is reached where the zone first gets to it below an emitter or midway, the bulbs meet from the hour the row&apos;s did, and A is Se times the mean of the widths at an emitter and midway once they meet (before, the bulb&apos;s plan, π times its extents along and across the row).</source>
        <translation>خط منقطات: Se هو مسافة الخط، والنتائج من شريطه ثلاثي الأبعاد بدل قاعدة 2r: r نصف العرض عبر الخط عند منقط، ويُبلغ D حيث تصل إليه المنطقة أولًا تحت منقط أو في المنتصف، وتلتقي البصلات منذ الساعة التي التقت فيها بصلات الخط، وA هي Se مضروبة في متوسط العرضين عند منقط وفي المنتصف بعد التقائها (وقبل ذلك مسقط البصلة، π مضروبة في امتداديها على طول الخط وعرضه).</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <translation>%1 لكل %2</translation>
    </message>
    <message>
        <source>Wetted width 2r across the line then: %1</source>
        <translation>العرض المبتل 2r عبر الخط في ذلك الوقت: %1</translation>
    </message>
    <message>
        <source>Bulbs meet: always, a continuous line has no separate emitters to space</source>
        <translation>تلتقي البصلات: دائمًا، فالخط المتصل ليس فيه منقطات منفصلة تُباعد</translation>
    </message>
    <message>
        <source>Water per metre of line</source>
        <translation>الماء لكل متر من الخط</translation>
    </message>
    <message>
        <source>Water per emitter</source>
        <translation>الماء لكل منقط</translation>
    </message>
    <message>
        <source>%1: %2 (applied in the first %3 at %4)</source>
        <translation>%1: %2 (أُضيف في أول %3 بمعدل %4)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 for %4 h)</source>
        <translation>%1: %2 (%3 لمدة %4 h)</translation>
    </message>
    <message>
        <source>a strip w = 2r wide along the line, P = w / Sl</source>
        <translation>شريط عرضه w = 2r على طول الخط، P = w / Sl</translation>
    </message>
    <message>
        <source>Continuous line: the wetted zone is a strip along the line from the start, so there is no spacing to meet and Se is not read; r is the half-width across the line and the water is per metre of line.</source>
        <translation>خط متصل: المنطقة المبتلة شريط على طول الخط منذ البداية، فلا مسافة التقاء ولا تُقرأ Se؛ وr نصف العرض عبر الخط والماء لكل متر من الخط.</translation>
    </message>
    <message>
        <source>Wetted area after Keller and Karmeli (1974): P = 100 · min(1, w / Sl), w = 2r.</source>
        <translation>المساحة المبتلة وفق Keller وKarmeli (1974): P = 100 · min(1, w / Sl)، w = 2r.</translation>
    </message>
    <message>
        <source>%1: the water applied up to that time (the hour table&apos;s Applied, interpolated), not flow × time: the schedule&apos;s pauses apply none; the time is counted from the start of watering.</source>
        <translation>%1: الماء المضاف حتى ذلك الوقت (عمود «المضاف» في جدول الساعات، مستكملًا)، لا التدفق × الزمن: فترات التوقف في البرنامج لا تضيف شيئًا؛ ويُحسب الزمن من بداية الري.</translation>
    </message>
    <message>
        <source>%1: the water applied up to that time (the hour table&apos;s Applied, interpolated), not flow × time: the schedule&apos;s pauses apply none, and its watering stops after %2; the time is counted from the start of watering.</source>
        <translation>%1: الماء المضاف حتى ذلك الوقت (عمود «المضاف» في جدول الساعات، مستكملًا)، لا التدفق × الزمن: فترات التوقف في البرنامج لا تضيف شيئًا، ويتوقف الري بعد %2؛ ويُحسب الزمن من بداية الري.</translation>
    </message>
</context>
<context>
    <name>DisplayUnits</name>
    <message>
        <source>Metric</source>
        <translation>متري</translation>
    </message>
    <message>
        <source>US customary</source>
        <translation>الوحدات الأمريكية</translation>
    </message>
</context>
<context>
    <name>EmitterShortfall</name>
    <message>
        <source>At %1 L/h this soil takes only %2 L/h after %3 hours</source>
        <translation>عند %1 L/h لا تأخذ هذه التربة إلا %2 L/h بعد %3 ساعة</translation>
    </message>
    <message>
        <source>The ponded water reached the edge of the computed domain in hour %1</source>
        <translation>بلغ الماء المتجمع حافة النطاق المحسوب في الساعة %1</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>الصف %1، العمود %2</translation>
    </message>
    <message>
        <source>The simulation data of &quot;%1&quot; has an empty value (%2).</source>
        <translation>تحتوي بيانات محاكاة &quot;%1&quot; على قيمة فارغة (%2).</translation>
    </message>
</context>
<context>
    <name>GraphAxes</name>
    <message>
        <source>Depth (%1)</source>
        <translation>العمق (%1)</translation>
    </message>
    <message>
        <source>Distance (%1)</source>
        <translation>المسافة (%1)</translation>
    </message>
</context>
<context>
    <name>GraphDescription</name>
    <message>
        <source>emitter buried %1 deep.</source>
        <translation>المنقط مدفون على عمق %1.</translation>
    </message>
    <message>
        <source>emitter on the surface.</source>
        <translation>المنقط على السطح.</translation>
    </message>
    <message>
        <source>%1 to each side, %2 below the emitter, %3 above it</source>
        <translation>%1 على كل جانب، و%2 تحت المنقط، و%3 فوقه</translation>
    </message>
    <message>
        <source>%1 to each side, %2 below the emitter</source>
        <translation>%1 على كل جانب، و%2 تحت المنقط</translation>
    </message>
    <message>
        <source>No wetting pattern drawn.</source>
        <translation>لم يُرسم أي نمط ترطيب.</translation>
    </message>
</context>
<context>
    <name>GraphEllipse</name>
    <message>
        <source>Wetting pattern</source>
        <translation>نمط الترطيب</translation>
    </message>
</context>
<context>
    <name>GraphPictureMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Save Picture As...</source>
        <translation>حفظ الصورة باسم...</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>حفظ الصورة باسم</translation>
    </message>
    <message>
        <source>PNG Picture (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <translation>رسم SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>مستند PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>GuardedStep</name>
    <message>
        <source>The simulation data could not be read: %1</source>
        <translation>تعذرت قراءة بيانات المحاكاة: %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help page</source>
        <translation>صفحة المساعدة</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>الموضوعات</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>اكتب كلمة مفتاحية</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>الفهرس</translation>
    </message>
    <message>
        <source>This link cannot be shown in the help:
%1</source>
        <translation>لا يمكن عرض هذا الرابط في المساعدة:
%1</translation>
    </message>
    <message>
        <source>This link leads out of the help to
%1

Open it in your web browser or mail program?</source>
        <translation>يقود هذا الرابط إلى خارج المساعدة نحو
%1

هل تفتحه في متصفح الويب أو برنامج البريد؟</translation>
    </message>
</context>
<context>
    <name>HtmlHelp</name>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>%1 or %2e-2</source>
        <translation>%1 أو %2e-2</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2.</source>
        <translation>يجب أن تكون قيمة %1 عددًا صحيحًا %2.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not one: numbers are written like %3.</source>
        <translation>%1 و&quot;%2&quot; ليس كذلك: تُكتب الأعداد مثل %3.</translation>
    </message>
</context>
<context>
    <name>OwnSoilRules</name>
    <message>
        <source>The %1 may not hold control characters, tabs, line breaks or invisible characters.</source>
        <translation>لا يجوز أن يحتوي حقل %1 على محارف تحكم أو جدولة أو فواصل أسطر أو محارف غير مرئية.</translation>
    </message>
    <message>
        <source>The %1 may have at most %2 characters; this one has %3.</source>
        <translation>يجوز أن يحتوي حقل %1 على %2 محرفًا على الأكثر؛ وهذا فيه %3.</translation>
    </message>
    <message>
        <source>layer %1 (%2): %3</source>
        <translation>الطبقة %1 (%2): %3</translation>
    </message>
    <message>
        <source>Clay (%)</source>
        <translation>الطين (%)</translation>
    </message>
    <message>
        <source>The soil needs a name.</source>
        <translation>يجب أن يكون للتربة اسم.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>The name may not be a whole number: a number chooses the soil of that number.</source>
        <translation>لا يجوز أن يكون الاسم عددًا صحيحًا: فالعدد يختار التربة ذات ذلك الرقم.</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>القوام</translation>
    </message>
    <message>
        <source>classification</source>
        <translation>التصنيف</translation>
    </message>
</context>
<context>
    <name>OwnSoilsCheck</name>
    <message>
        <source>is damaged (%1)</source>
        <translation>تالفة (%1)</translation>
    </message>
    <message>
        <source>has no table %1</source>
        <translation>لا تحتوي على الجدول %1</translation>
    </message>
    <message>
        <source>has %1 as a view, not as a table</source>
        <translation>تحتوي على %1 كعرض لا كجدول</translation>
    </message>
    <message>
        <source>has no column %1 in its table %2</source>
        <translation>لا تحتوي على العمود %1 في جدولها %2</translation>
    </message>
    <message>
        <source>was computed for other flow rates than the bundled database&apos;s</source>
        <translation>حُسبت لمعدلات تدفق غير تلك التي في قاعدة البيانات المرفقة</translation>
    </message>
    <message>
        <source>was computed for other times than the bundled database&apos;s</source>
        <translation>حُسبت لأزمنة غير تلك التي في قاعدة البيانات المرفقة</translation>
    </message>
    <message>
        <source>holds soil numbers below %1 in its table %2</source>
        <translation>تحتوي على أرقام ترب أقل من %1 في جدولها %2</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>لا يمكن قراءتها (%1)</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; %2. Only the bundled soils are listed.</source>
        <translation>قاعدة بيانات الترب الخاصة &apos;%1&apos; %2. لا تُعرض إلا الترب المرفقة.</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; holds soils whose names other soils have already; they are left out: %2.</source>
        <translation>تحتوي قاعدة بيانات الترب الخاصة &apos;%1&apos; على ترب تحمل أسماءً لترب أخرى؛ وقد استُبعدت: %2.</translation>
    </message>
</context>
<context>
    <name>OwnSoilsLink</name>
    <message>
        <source>The own soils database &apos;%1&apos; is missing. Only the bundled soils are listed.</source>
        <translation>قاعدة بيانات الترب الخاصة &apos;%1&apos; مفقودة. لا تُعرض إلا الترب المرفقة.</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; cannot be read (%2). Only the bundled soils are listed.</source>
        <translation>تتعذر قراءة قاعدة بيانات الترب الخاصة &apos;%1&apos; (%2). لا تُعرض إلا الترب المرفقة.</translation>
    </message>
</context>
<context>
    <name>OwnSoilsStore</name>
    <message>
        <source>The soil of &apos;%1&apos; could not be copied in memory.</source>
        <translation>تعذر نسخ تربة &apos;%1&apos; إلى الذاكرة.</translation>
    </message>
    <message>
        <source>No memory to copy &apos;%1&apos;.</source>
        <translation>لا توجد ذاكرة كافية لنسخ &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; cannot be written: %2.</source>
        <translation>تتعذر الكتابة في قاعدة بيانات الترب الخاصة &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>No own soil in &apos;%1&apos; is named &apos;%2&apos;.</source>
        <translation>لا توجد في &apos;%1&apos; تربة خاصة باسم &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>An own soil is added one at a time.</source>
        <translation>تُضاف الترب الخاصة واحدة تلو الأخرى.</translation>
    </message>
    <message>
        <source>An own soil is recomputed one at a time.</source>
        <translation>يُعاد حساب الترب الخاصة واحدة تلو الأخرى.</translation>
    </message>
    <message>
        <source>The own soil %1 is no longer in &apos;%2&apos;; nothing was stored.</source>
        <translation>لم تعد التربة الخاصة %1 موجودة في &apos;%2&apos;؛ ولم يُخزن شيء.</translation>
    </message>
    <message>
        <source>There is no own soils database &apos;%1&apos;.</source>
        <translation>لا توجد قاعدة بيانات ترب خاصة باسم &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The soil file &apos;%1&apos; cannot be written: %2.</source>
        <translation>تتعذر كتابة ملف التربة &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>The soil file &apos;%1&apos; was not imported: %2</source>
        <translation>لم يُستورد ملف التربة &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture could not be drawn into &quot;%1&quot;.</source>
        <translation>تعذر رسم الصورة في &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The picture can be saved as %1 only, not as &quot;%2&quot;.</source>
        <translation>لا يمكن حفظ الصورة إلا بصيغة %1، لا بصيغة &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RowSections</name>
    <message>
        <source>Across the row, at an emitter</source>
        <translation>عبر الخط، عند منقط</translation>
    </message>
    <message>
        <source>Across the row, between emitters</source>
        <translation>عبر الخط، بين المنقطات</translation>
    </message>
    <message>
        <source>Along the row</source>
        <translation>على طول الخط</translation>
    </message>
    <message>
        <source>Plan at a depth</source>
        <translation>مسقط عند عمق</translation>
    </message>
</context>
<context>
    <name>ScenarioDesignSource</name>
    <message>
        <source>No scenario computed yet</source>
        <translation>لم يُحسب أي سيناريو بعد</translation>
    </message>
    <message>
        <source>Compute the scenario to see its design answers.</source>
        <translation>احسب السيناريو لرؤية نتائج تصميمه.</translation>
    </message>
    <message>
        <source>The window&apos;s inputs have changed since: these answers are the computed scenario&apos;s.</source>
        <translation>تغيرت مدخلات النافذة منذ ذلك الحين: هذه النتائج للسيناريو المحسوب.</translation>
    </message>
    <message>
        <source>buried emitter, row, emitters %1 m apart</source>
        <translation>منقط مدفون، خط، تفصل المنقطات %1 m</translation>
    </message>
    <message>
        <source>surface emitter, row, emitters %1 m apart</source>
        <translation>منقط سطحي، خط، تفصل المنقطات %1 m</translation>
    </message>
    <message>
        <source>buried continuous line</source>
        <translation>خط متصل مدفون</translation>
    </message>
    <message>
        <source>surface continuous line</source>
        <translation>خط متصل سطحي</translation>
    </message>
    <message>
        <source>buried emitter</source>
        <translation>منقط مدفون</translation>
    </message>
    <message>
        <source>surface emitter</source>
        <translation>منقط سطحي</translation>
    </message>
    <message>
        <source>%1 l/hr per m</source>
        <translation>%1 l/h لكل m</translation>
    </message>
    <message>
        <source>%1 l/hr</source>
        <translation>%1 l/h</translation>
    </message>
    <message>
        <source>%1, %2, %3, initially %4, %5 h followed</source>
        <translation>%1، %2، %3، ابتداءً %4، مع تتبع %5 h</translation>
    </message>
    <message>
        <source>%1 (the row&apos;s)</source>
        <translation>%1 (مسافة الخط)</translation>
    </message>
    <message>
        <source>continuous line</source>
        <translation>خط متصل</translation>
    </message>
</context>
<context>
    <name>ScenarioGraph</name>
    <message>
        <source>Along the row</source>
        <translation>على طول الخط</translation>
    </message>
    <message>
        <source>Across the row</source>
        <translation>عبر الخط</translation>
    </message>
</context>
<context>
    <name>ScenarioInputsPanel</name>
    <message>
        <source>The emitter depth (m)</source>
        <translation>عمق المنقط (m)</translation>
    </message>
    <message>
        <source>The watering&apos;s hours</source>
        <translation>ساعات الري</translation>
    </message>
    <message>
        <source>The watering&apos;s minutes</source>
        <translation>دقائق الري</translation>
    </message>
    <message>
        <source>Soil and Emitter</source>
        <translation>التربة والمنقط</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>التربة</translation>
    </message>
    <message>
        <source>A bundled soil, or an own soil (with its layers)</source>
        <translation>تربة مرفقة أو تربة خاصة (بطبقاتها)</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>سطحي</translation>
    </message>
    <message>
        <source>Buried, depth (m)</source>
        <translation>مدفون، العمق (m)</translation>
    </message>
    <message>
        <source>Flow (L/h)</source>
        <translation>التدفق (L/h)</translation>
    </message>
    <message>
        <source>Soil profile</source>
        <translation>مقطع التربة</translation>
    </message>
    <message>
        <source>Layers of soils from the surface down, up to four</source>
        <translation>طبقات من الترب من السطح نزولًا، حتى أربع</translation>
    </message>
    <message>
        <source>Watering</source>
        <translation>الري</translation>
    </message>
    <message>
        <source>One watering</source>
        <translation>رية واحدة</translation>
    </message>
    <message>
        <source>Pulses (h)</source>
        <translation>نبضات (h)</translation>
    </message>
    <message>
        <source>The pulses: on and off durations in hours, on first</source>
        <translation>النبضات: مدد التشغيل والإيقاف بالساعات، يبدأ التشغيل أولًا</translation>
    </message>
    <message>
        <source>on; off; on; ...</source>
        <translation>تشغيل؛ إيقاف؛ تشغيل؛ ...</translation>
    </message>
    <message>
        <source>Total time (h)</source>
        <translation>الزمن الكلي (h)</translation>
    </message>
    <message>
        <source>Initial Water Conditions</source>
        <translation>الظروف الابتدائية للرطوبة</translation>
    </message>
    <message>
        <source>Dry (10m Suction)</source>
        <translation>جاف (شد 10 m)</translation>
    </message>
    <message>
        <source>Moist (6m Suction)</source>
        <translation>رطب (شد 6 m)</translation>
    </message>
    <message>
        <source>Wet (3m Suction)</source>
        <translation>مبتل (شد 3 m)</translation>
    </message>
    <message>
        <source>Head (cm)</source>
        <translation>ضاغط الضغط (cm)</translation>
    </message>
    <message>
        <source>Water content</source>
        <translation>المحتوى المائي</translation>
    </message>
    <message>
        <source>The initial water content (m³/m³)</source>
        <translation>المحتوى المائي الابتدائي (m³/m³)</translation>
    </message>
    <message>
        <source>Choose a soil: the databases offer none with its parameters.</source>
        <translation>اختر تربة: لا تعرض قواعد البيانات أي تربة بمعاملاتها.</translation>
    </message>
    <message>
        <source>Soil profile: %1</source>
        <translation>مقطع التربة: %1</translation>
    </message>
    <message>
        <source>The watering must last at least a minute.</source>
        <translation>يجب أن يستمر الري دقيقة واحدة على الأقل.</translation>
    </message>
    <message>
        <source>The pulses need on and off durations in hours, such as %1, not &quot;%2&quot;.</source>
        <translation>تحتاج النبضات إلى مدد تشغيل وإيقاف بالساعات، مثل %1، لا &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The initial water content (m³/m³) of %1</source>
        <translation>المحتوى المائي الابتدائي (m³/m³) لـ %1</translation>
    </message>
    <message>
        <source>%1 of the buried dripper, %2</source>
        <translation>%1 للمنقط المدفون، %2</translation>
    </message>
    <message>
        <source>%1 of the buried dripper, %2: 0 compensating, 0.5 turbulent, 1 laminar</source>
        <translation>%1 للمنقط المدفون، %2: 0 معوض، 0.5 مضطرب، 1 صفائحي</translation>
    </message>
    <message>
        <source>Inlet head (m)</source>
        <translation>ضاغط المدخل (m)</translation>
    </message>
    <message>
        <source>Emitter exponent</source>
        <translation>أس المنقط</translation>
    </message>
    <message>
        <source>The emitter spacing (m)</source>
        <translation>المسافة بين المنقطات (m)</translation>
    </message>
    <message>
        <source>Flow (L/h per m)</source>
        <translation>التدفق (L/h لكل m)</translation>
    </message>
    <message>
        <source>Emitters</source>
        <translation>المنقطات</translation>
    </message>
    <message>
        <source>Single emitter</source>
        <translation>منقط واحد</translation>
    </message>
    <message>
        <source>Row, spacing (m)</source>
        <translation>خط، المسافة (m)</translation>
    </message>
    <message>
        <source>Continuous line (drip tape)</source>
        <translation>خط متصل (شريط تنقيط)</translation>
    </message>
    <message>
        <source>Emitters this far apart along a lateral, computed in three dimensions</source>
        <translation>منقطات تفصل بينها هذه المسافة على طول خط فرعي، محسوبة بثلاثة أبعاد</translation>
    </message>
    <message>
        <source>A line source: the flow is per metre of line</source>
        <translation>مصدر خطي: التدفق لكل متر من الخط</translation>
    </message>
</context>
<context>
    <name>SettingsSaveNotice</name>
    <message>
        <source>The settings could not be saved to %1; changes made now are lost when Ombrix closes.</source>
        <translation>تعذر حفظ الإعدادات في %1؛ وستضيع التغييرات التي تُجرى الآن عند إغلاق Ombrix.</translation>
    </message>
</context>
<context>
    <name>SimulationDesignSource</name>
    <message>
        <source>moist soil</source>
        <translation>تربة رطبة</translation>
    </message>
    <message>
        <source>wet soil</source>
        <translation>تربة مبتلة</translation>
    </message>
    <message>
        <source>dry soil</source>
        <translation>تربة جافة</translation>
    </message>
    <message>
        <source>%1, %2 l/hr, buried emitter, %3</source>
        <translation>%1، %2 l/h، منقط مدفون، %3</translation>
    </message>
    <message>
        <source>%1, %2 l/hr, surface emitter, %3</source>
        <translation>%1، %2 l/h، منقط سطحي، %3</translation>
    </message>
    <message>
        <source>The simulation data could not be read: %1</source>
        <translation>تعذرت قراءة بيانات المحاكاة: %1</translation>
    </message>
</context>
<context>
    <name>SoilComputation</name>
    <message>
        <source>The soil &apos;%1&apos; is being computed: wait until it is stored, or cancel it.</source>
        <translation>يجري حساب التربة &apos;%1&apos;: انتظر حتى تُخزن أو ألغِ الحساب.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>جارٍ الإيقاف...</translation>
    </message>
    <message>
        <source>All %1 cases computed; storing the soil...</source>
        <translation>حُسبت جميع الحالات الـ %1؛ جارٍ تخزين التربة...</translation>
    </message>
    <message>
        <source>Computing %1 cases; estimating the time left...</source>
        <translation>جارٍ حساب %1 حالة؛ وتقدير الوقت المتبقي...</translation>
    </message>
    <message>
        <source>%1 of %2 cases computed, about %3 left</source>
        <translation>حُسبت %1 من %2 حالة، ويتبقى نحو %3</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is still being computed; quitting stores nothing. Quit anyway?</source>
        <translation>ما زال حساب التربة &apos;%1&apos; جاريًا؛ والخروج لا يخزن شيئًا. هل تخرج على أي حال؟</translation>
    </message>
</context>
<context>
    <name>SoilComputationPanel</name>
    <message>
        <source>Cases computed</source>
        <translation>الحالات المحسوبة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Stop computing the soil; nothing is stored</source>
        <translation>إيقاف حساب التربة؛ لا يُخزن شيء</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is computed and stored: every window&apos;s soil list has it.</source>
        <translation>حُسبت التربة &apos;%1&apos; وخُزنت: وهي الآن في قائمة الترب في كل نافذة.</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; was not stored: %2</source>
        <translation>لم تُخزن التربة &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>SoilCurvesView</name>
    <message>
        <source>Retention and conductivity curves</source>
        <translation>منحنيا الاحتفاظ بالماء والتوصيل</translation>
    </message>
    <message>
        <source>Suction |h| (cm), log scale</source>
        <translation>الشد |h| (cm)، مقياس لوغاريتمي</translation>
    </message>
    <message>
        <source>θ (cm³/cm³)</source>
        <translation>θ (cm³/cm³)</translation>
    </message>
    <message>
        <source>K (cm/day), log scale</source>
        <translation>K (cm/يوم)، مقياس لوغاريتمي</translation>
    </message>
    <message>
        <source>The retention and conductivity curves show here once θr, θs, α, n and Ks are valid.</source>
        <translation>يظهر هنا منحنيا الاحتفاظ بالماء والتوصيل متى صحت قيم θr وθs وα وn وKs.</translation>
    </message>
</context>
<context>
    <name>SoilFile</name>
    <message>
        <source>The soil file &apos;%1&apos; %2.</source>
        <translation>ملف التربة &apos;%1&apos; %2.</translation>
    </message>
    <message>
        <source>is not a soil file of Ombrix</source>
        <translation>ليس ملف تربة من Ombrix</translation>
    </message>
    <message>
        <source>is damaged (its format version &apos;%1&apos; is no version)</source>
        <translation>تالف (إصدار صيغته &apos;%1&apos; ليس إصدارًا)</translation>
    </message>
    <message>
        <source>was written by a newer version of Ombrix (soil file format %1; this version reads format %2 and older)</source>
        <translation>كتبه إصدار أحدث من Ombrix (صيغة ملف التربة %1؛ وهذا الإصدار يقرأ الصيغة %2 وما قبلها)</translation>
    </message>
    <message>
        <source>is damaged (its table %1 has %2 rows of the soil&apos;s %3)</source>
        <translation>تالف (في جدوله %1 عدد %2 من صفوف التربة من أصل %3)</translation>
    </message>
    <message>
        <source>Soil files (*%1)</source>
        <translation>ملفات التربة (*%1)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>لا يمكن قراءتها (%1)</translation>
    </message>
</context>
<context>
    <name>SoilLayerRows</name>
    <message>
        <source>below %1</source>
        <translation>أسفل %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 إلى %2</translation>
    </message>
    <message>
        <source>parameters as typed</source>
        <translation>المعاملات كما كُتبت</translation>
    </message>
    <message>
        <source>Layer %1, %2: %3
%4</source>
        <translation>الطبقة %1، %2: %3
%4</translation>
    </message>
</context>
<context>
    <name>SoilModel</name>
    <message>
        <source>standard van Genuchten-Mualem functions (van Genuchten 1980; Mualem 1976)</source>
        <translation>دوال van Genuchten-Mualem القياسية (van Genuchten 1980؛ Mualem 1976)</translation>
    </message>
    <message>
        <source>van Genuchten-Mualem functions with an air-entry head of %1 cm (Vogel, van Genuchten and Cislerova 2001; Ippisch, Vogel and Bastian 2006)</source>
        <translation>دوال van Genuchten-Mualem بضاغط دخول هواء %1 cm (Vogel وvan Genuchten وCislerova 2001؛ Ippisch وVogel وBastian 2006)</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>النموذج: %1</translation>
    </message>
    <message>
        <source>Layer %1: %2</source>
        <translation>الطبقة %1: %2</translation>
    </message>
    <message>
        <source>Layer %1, %2: %3</source>
        <translation>الطبقة %1، %2: %3</translation>
    </message>
    <message>
        <source>Model of each layer:</source>
        <translation>نموذج كل طبقة:</translation>
    </message>
    <message>
        <source>The database&apos;s rule: n below %1 takes the air-entry head of %2 cm, without which K falls so steeply at saturation that the time steps of fine soils collapse.</source>
        <translation>قاعدة قاعدة البيانات: n الأقل من %1 يأخذ ضاغط دخول الهواء %2 cm، ودونه ينخفض K انخفاضًا حادًا عند التشبع فتنهار الخطوات الزمنية للترب الناعمة.</translation>
    </message>
</context>
<context>
    <name>SoilNamePrompt</name>
    <message>
        <source>Invalid Value</source>
        <translation>قيمة غير صالحة</translation>
    </message>
</context>
<context>
    <name>SoilProfileEditor</name>
    <message>
        <source>Layer %1</source>
        <translation>الطبقة %1</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>&amp;إضافة طبقة</translation>
    </message>
    <message>
        <source>Add a layer below the last one (four at most)</source>
        <translation>إضافة طبقة أسفل الأخيرة (أربع على الأكثر)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>top (m)</source>
        <translation>الأعلى (m)</translation>
    </message>
    <message>
        <source>The first layer starts at the surface</source>
        <translation>تبدأ الطبقة الأولى من السطح</translation>
    </message>
    <message>
        <source>The depth of the layer&apos;s top below the surface, in metres</source>
        <translation>عمق أعلى الطبقة تحت السطح بالأمتار</translation>
    </message>
    <message>
        <source>Soil of layer %1</source>
        <translation>تربة الطبقة %1</translation>
    </message>
    <message>
        <source>Top of layer %1</source>
        <translation>أعلى الطبقة %1</translation>
    </message>
    <message>
        <source>Take layer %1 out</source>
        <translation>إزالة الطبقة %1</translation>
    </message>
    <message>
        <source>Layer %1 (%2)</source>
        <translation>الطبقة %1 (%2)</translation>
    </message>
    <message>
        <source>Layer %1: choose its soil.</source>
        <translation>الطبقة %1: اختر تربتها.</translation>
    </message>
    <message>
        <source>%1: no such soil is listed.</source>
        <translation>%1: هذه التربة غير مدرجة.</translation>
    </message>
    <message>
        <source>%1: that soil is layered itself; a layer is of one soil.</source>
        <translation>%1: هذه التربة ذات طبقات بنفسها؛ والطبقة من تربة واحدة.</translation>
    </message>
    <message>
        <source>%1: its top &quot;%2&quot; is not a number of metres; numbers are written like %3.</source>
        <translation>%1: أعلاها &quot;%2&quot; ليس عددًا من الأمتار؛ تُكتب الأعداد مثل %3.</translation>
    </message>
</context>
<context>
    <name>TextureTriangle</name>
    <message>
        <source>Sand</source>
        <translation>رمل</translation>
    </message>
    <message>
        <source>Loamy Sand</source>
        <translation>رمل لومي</translation>
    </message>
    <message>
        <source>Sandy Loam</source>
        <translation>لوم رملي</translation>
    </message>
    <message>
        <source>Loam</source>
        <translation>لوم</translation>
    </message>
    <message>
        <source>Silt Loam</source>
        <translation>لوم سلتي</translation>
    </message>
    <message>
        <source>Silt</source>
        <translation>سلت</translation>
    </message>
    <message>
        <source>Sandy Clay Loam</source>
        <translation>لوم طيني رملي</translation>
    </message>
    <message>
        <source>Clay Loam</source>
        <translation>لوم طيني</translation>
    </message>
    <message>
        <source>Silty Clay Loam</source>
        <translation>لوم طيني سلتي</translation>
    </message>
    <message>
        <source>Sandy Clay</source>
        <translation>طين رملي</translation>
    </message>
    <message>
        <source>Silty Clay</source>
        <translation>طين سلتي</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>طين</translation>
    </message>
</context>
<context>
    <name>basExport</name>
    <message>
        <source>Print Data to File</source>
        <translation>طباعة البيانات إلى ملف</translation>
    </message>
    <message>
        <source>Simulation Data (*.dat)</source>
        <translation>بيانات المحاكاة (*.dat)</translation>
    </message>
    <message>
        <source>The simulation data of &quot;%1&quot; could not be read: %2</source>
        <translation>تعذرت قراءة بيانات محاكاة &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>only part of it could be written; the disc may be full</source>
        <translation>لم يُكتب إلا جزء منه؛ ربما القرص ممتلئ</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>تعذرت كتابة الملف &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>basMDIMain</name>
    <message>
        <source>Ombrix Simulation %1</source>
        <translation>محاكاة Ombrix %1</translation>
    </message>
    <message>
        <source>Exit Ombrix Simulator</source>
        <translation>الخروج من محاكي Ombrix</translation>
    </message>
    <message>
        <source>Print Simulation</source>
        <translation>طباعة المحاكاة</translation>
    </message>
    <message>
        <source>Print PreView of Simulation</source>
        <translation>معاينة طباعة المحاكاة</translation>
    </message>
    <message>
        <source>Create Graph of Simulation</source>
        <translation>إنشاء رسم بياني للمحاكاة</translation>
    </message>
    <message>
        <source>Update Simulation</source>
        <translation>تحديث المحاكاة</translation>
    </message>
    <message>
        <source>Select Soil Type</source>
        <translation>نوع التربة</translation>
    </message>
    <message>
        <source>Design Watering Time and Spacing</source>
        <translation>تصميم زمن الري والمسافات</translation>
    </message>
</context>
<context>
    <name>basPrint</name>
    <message>
        <source>Page Number %1</source>
        <translation>الصفحة %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>طُبع في %1</translation>
    </message>
    <message>
        <source>PrintPRO error: %1</source>
        <translation>خطأ PrintPRO: %1</translation>
    </message>
</context>
<context>
    <name>clsUserConLayer</name>
    <message>
        <source>%1 Hour</source>
        <translation>%1 ساعة</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>Ombrix logo</source>
        <translation>شعار Ombrix</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>الإصدار %1.%2.%3</translation>
    </message>
    <message>
        <source>App Description</source>
        <translation>وصف التطبيق</translation>
    </message>
    <message>
        <source>Warning: ...</source>
        <translation>تحذير: ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;معلومات النظام...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>معلومات النظام غير متاحة في الوقت الحالي</translation>
    </message>
</context>
<context>
    <name>frmDesign</name>
    <message>
        <source>%1: enter a number of %2, such as 0.3, not &apos;%3&apos;.</source>
        <translation>%1: أدخل عددًا من %2، مثل 0.3، لا &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Design - %1</source>
        <translation>التصميم - %1</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>المدخلات</translation>
    </message>
    <message>
        <source>Root-zone depth D</source>
        <translation>عمق منطقة الجذور D</translation>
    </message>
    <message>
        <source>Emitter spacing Se</source>
        <translation>المسافة بين المنقطات Se</translation>
    </message>
    <message>
        <source>Lateral spacing Sl</source>
        <translation>المسافة بين الخطوط الفرعية Sl</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>Design: %1</source>
        <translation>التصميم: %1</translation>
    </message>
</context>
<context>
    <name>frmGraphOptions</name>
    <message>
        <source>Graph Options</source>
        <translation>خيارات الرسم البياني</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>General  Options</source>
        <translation>خيارات عامة</translation>
    </message>
    <message>
        <source>Graphing General Options</source>
        <translation>الخيارات العامة للرسم البياني</translation>
    </message>
    <message>
        <source>Axis Options</source>
        <translation>خيارات المحاور</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>Select Line Width in Points between 1 and 5</source>
        <translation>اختر عرض الخط بالنقاط بين 1 و5</translation>
    </message>
    <message>
        <source>Select Emitter Depth between 0.1 - 1.5 m</source>
        <translation>اختر عمق المنقط بين 0.1 و1.5 m</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>عرض الخط</translation>
    </message>
    <message>
        <source>Emitter Depth</source>
        <translation>عمق المنقط</translation>
    </message>
    <message>
        <source>Check for Logarithmic Timescale simulation</source>
        <translation>حدد لمحاكاة بمقياس زمني لوغاريتمي</translation>
    </message>
    <message>
        <source>Logarithimic Time Scale</source>
        <translation>مقياس زمني لوغاريتمي</translation>
    </message>
    <message>
        <source>Check if you want the Graph Background to be colored</source>
        <translation>حدد إن أردت تلوين خلفية الرسم البياني</translation>
    </message>
    <message>
        <source>Color Background</source>
        <translation>خلفية ملونة</translation>
    </message>
    <message>
        <source>Time steps</source>
        <translation>الخطوات الزمنية</translation>
    </message>
    <message>
        <source>Insert No. of Time Steps 1 - 6</source>
        <translation>أدخل عدد الخطوات الزمنية من 1 إلى 6</translation>
    </message>
    <message>
        <source>No. Time Steps</source>
        <translation>عدد الخطوات الزمنية</translation>
    </message>
    <message>
        <source>Select Time Step Color</source>
        <translation>اختر لون الخطوة الزمنية</translation>
    </message>
    <message>
        <source>Click to Go to Previouse Time Step</source>
        <translation>انقر للانتقال إلى الخطوة الزمنية السابقة</translation>
    </message>
    <message>
        <source>Double Click to Select Color</source>
        <translation>انقر نقرًا مزدوجًا لاختيار اللون</translation>
    </message>
    <message>
        <source>Click to Go to Next Time Step color</source>
        <translation>انقر للانتقال إلى لون الخطوة الزمنية التالية</translation>
    </message>
    <message>
        <source>Time step colour</source>
        <translation>لون الخطوة الزمنية</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>المحور Y</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>المحور X</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Check to draw a metre across as long as a metre down</source>
        <translation>حدد ليُرسم المتر أفقيًا بطول المتر عموديًا</translation>
    </message>
    <message>
        <source>Equal scale</source>
        <translation>مقياس متساوٍ</translation>
    </message>
    <message>
        <source>Check to title each axis with its unit</source>
        <translation>حدد لوضع عنوان لكل محور بوحدته</translation>
    </message>
    <message>
        <source>Axis titles with units</source>
        <translation>عناوين المحاور بالوحدات</translation>
    </message>
    <message>
        <source>Units of the axes, readout, legend, export and design answers</source>
        <translation>وحدات المحاور والقراءة ومفتاح الرسم والتصدير ونتائج التصميم</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>الوحدات</translation>
    </message>
    <message>
        <source>Check to Autoscale the  %1 Axis</source>
        <translation>حدد لضبط مقياس المحور %1 تلقائيًا</translation>
    </message>
    <message>
        <source>Auto Scale %1 Axis</source>
        <translation>مقياس تلقائي للمحور %1</translation>
    </message>
    <message>
        <source>Enter the Maximum %1 value between .2 - 2</source>
        <translation>أدخل القيمة العظمى للمحور %1 بين .2 و2</translation>
    </message>
    <message>
        <source>Enter the %1 axis no of Decimal Places betwee 0-2</source>
        <translation>أدخل عدد المنازل العشرية للمحور %1 بين 0 و2</translation>
    </message>
    <message>
        <source>Max. %1 Axis</source>
        <translation>أقصى المحور %1</translation>
    </message>
    <message>
        <source>No. Dec Places</source>
        <translation>المنازل العشرية</translation>
    </message>
    <message>
        <source>Select Emitter Depth between %1 - %2 %3</source>
        <translation>اختر عمق المنقط بين %1 و%2 %3</translation>
    </message>
    <message>
        <source>Enter the Maximum X value between %1 - %2 %3</source>
        <translation>أدخل القيمة العظمى لـ X بين %1 و%2 %3</translation>
    </message>
    <message>
        <source>Enter the Maximum Y value between %1 - %2 %3</source>
        <translation>أدخل القيمة العظمى لـ Y بين %1 و%2 %3</translation>
    </message>
    <message>
        <source>Time Step 1</source>
        <translation>الخطوة الزمنية 1</translation>
    </message>
    <message>
        <source>Time Step %1</source>
        <translation>الخطوة الزمنية %1</translation>
    </message>
    <message>
        <source>First Field must be Entered</source>
        <translation>يجب ملء الحقل الأول</translation>
    </message>
    <message>
        <source>Second Field must be Entered</source>
        <translation>يجب ملء الحقل الثاني</translation>
    </message>
</context>
<context>
    <name>frmMDIMain</name>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>New Scenario...</source>
        <translation>سيناريو جديد...</translation>
    </message>
    <message>
        <source>Open Scenario...</source>
        <translation>فتح سيناريو...</translation>
    </message>
    <message>
        <source>Save Scenario</source>
        <translation>حفظ السيناريو</translation>
    </message>
    <message>
        <source>Save Scenario As...</source>
        <translation>حفظ السيناريو باسم...</translation>
    </message>
    <message>
        <source>Print &amp;Data to File</source>
        <translation>طباعة ال&amp;بيانات إلى ملف</translation>
    </message>
    <message>
        <source>Print Pre&amp;View</source>
        <translation>&amp;معاينة الطباعة</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>الرسم البياني</translation>
    </message>
    <message>
        <source>Design...</source>
        <translation>التصميم...</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>النوافذ</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>تجانب</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>تتالٍ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>الشعار</translation>
    </message>
    <message>
        <source>Ombrix logo</source>
        <translation>شعار Ombrix</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Open Scenario</source>
        <translation>فتح سيناريو</translation>
    </message>
    <message>
        <source>Ombrix scenarios (*.ombrix);;All files (*)</source>
        <translation>سيناريوهات Ombrix (*.ombrix);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>The scenario was not opened: %1</source>
        <translation>لم يُفتح السيناريو: %1</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>حول Ombrix</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pointer position</source>
        <translation>موضع المؤشر</translation>
    </message>
    <message>
        <source>Emitter delivery</source>
        <translation>ما يعطيه المنقط</translation>
    </message>
    <message>
        <source>Select Soil Type</source>
        <translation>نوع التربة</translation>
    </message>
    <message>
        <source>Click To Select Soil Type</source>
        <translation>انقر لاختيار نوع التربة</translation>
    </message>
    <message>
        <source>Double Click to Select Soil Type</source>
        <translation>انقر نقرًا مزدوجًا لاختيار نوع التربة</translation>
    </message>
    <message>
        <source>Select Flow and Time</source>
        <translation>التدفق والزمن</translation>
    </message>
    <message>
        <source>Flow (l/hr)</source>
        <translation>التدفق (l/h)</translation>
    </message>
    <message>
        <source>Select Flow Rate in litres/hour</source>
        <translation>اختر معدل التدفق باللتر/ساعة</translation>
    </message>
    <message>
        <source>Time (hr)</source>
        <translation>الزمن (h)</translation>
    </message>
    <message>
        <source>Select maximum time for simulation (hours)</source>
        <translation>اختر أقصى زمن للمحاكاة (ساعات)</translation>
    </message>
    <message>
        <source>Select Emitter Type</source>
        <translation>نوع المنقط</translation>
    </message>
    <message>
        <source>Surface Emitter</source>
        <translation>منقط سطحي</translation>
    </message>
    <message>
        <source>Buried Emitter</source>
        <translation>منقط مدفون</translation>
    </message>
    <message>
        <source>Initial Water Conditions</source>
        <translation>الظروف الابتدائية للرطوبة</translation>
    </message>
    <message>
        <source>Dry (10m Suction)</source>
        <translation>جاف (شد 10 m)</translation>
    </message>
    <message>
        <source>Moist (6m Suction)</source>
        <translation>رطب (شد 6 m)</translation>
    </message>
    <message>
        <source>Wet (3m Suction)</source>
        <translation>مبتل (شد 3 m)</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>الرسم البياني</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is no longer in the own soils database. The window shows &apos;%2&apos; instead.</source>
        <translation>لم تعد التربة &apos;%1&apos; في قاعدة بيانات الترب الخاصة. تعرض النافذة &apos;%2&apos; بدلًا منها.</translation>
    </message>
    <message>
        <source>Select Soil Type For %1</source>
        <translation>اختيار نوع التربة لـ %1</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>أكبر</translation>
    </message>
</context>
<context>
    <name>frmNewSoil</name>
    <message>
        <source>Invalid Value</source>
        <translation>قيمة غير صالحة</translation>
    </message>
    <message>
        <source>layered: %1 layers</source>
        <translation>ذات طبقات: %1 طبقات</translation>
    </message>
    <message>
        <source>New Soil</source>
        <translation>تربة جديدة</translation>
    </message>
    <message>
        <source>Cases computed</source>
        <translation>الحالات المحسوبة</translation>
    </message>
    <message>
        <source>Compute runs every case of the soil; it is stored once all have passed their water-balance check.</source>
        <translation>يشغّل «احسب» جميع حالات التربة؛ وتُخزن التربة متى اجتازت كلها فحص التوازن المائي.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>احسب</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>التربة</translation>
    </message>
    <message>
        <source>The soil&apos;s name in the soil list, unlike every other&apos;s</source>
        <translation>اسم التربة في قائمة الترب، مختلفًا عن كل اسم آخر</translation>
    </message>
    <message>
        <source>A short description</source>
        <translation>وصف قصير</translation>
    </message>
    <message>
        <source>The soil&apos;s classification, as you name it</source>
        <translation>تصنيف التربة كما تسميه</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;الاسم</translation>
    </message>
    <message>
        <source>&amp;Texture</source>
        <translation>&amp;القوام</translation>
    </message>
    <message>
        <source>C&amp;lassification</source>
        <translation>الت&amp;صنيف</translation>
    </message>
    <message>
        <source>Sand content, percent</source>
        <translation>نسبة الرمل، بالمئة</translation>
    </message>
    <message>
        <source>Silt content, percent</source>
        <translation>نسبة السلت، بالمئة</translation>
    </message>
    <message>
        <source>Clay content, percent: shown in the soil list</source>
        <translation>نسبة الطين، بالمئة: تظهر في قائمة الترب</translation>
    </message>
    <message>
        <source>Use Class &amp;Values</source>
        <translation>استخدام &amp;قيم الصنف</translation>
    </message>
    <message>
        <source>Start from the parameters of the bundled soil of this texture class</source>
        <translation>البدء من معاملات التربة المرفقة من صنف القوام هذا</translation>
    </message>
    <message>
        <source>Hydraulic Parameters (van Genuchten-Mualem)</source>
        <translation>المعاملات الهيدروليكية (van Genuchten-Mualem)</translation>
    </message>
    <message>
        <source>Start &amp;from</source>
        <translation>البدء &amp;من</translation>
    </message>
    <message>
        <source>A bundled soil whose parameters to start from</source>
        <translation>تربة مرفقة يُبدأ من معاملاتها</translation>
    </message>
    <message>
        <source>&amp;Use Values</source>
        <translation>ا&amp;ستخدام القيم</translation>
    </message>
    <message>
        <source>La&amp;yers</source>
        <translation>ال&amp;طبقات</translation>
    </message>
    <message>
        <source>Tick to make a layered soil: its layers&apos; soils give its hydraulic parameters</source>
        <translation>حدد لإنشاء تربة ذات طبقات: تعطي ترب طبقاتها معاملاتها الهيدروليكية</translation>
    </message>
    <message>
        <source>Up to four layers from the surface down, each of a listed soil from its top to the next layer&apos;s top. The first layer&apos;s soil gives the texture and the clay where none are typed.</source>
        <translation>حتى أربع طبقات من السطح نزولًا، كل منها من تربة مدرجة من أعلاها إلى أعلى الطبقة التالية. وتعطي تربة الطبقة الأولى القوام والطين إن لم يُكتبا.</translation>
    </message>
    <message>
        <source>Sand (%)</source>
        <translation>الرمل (%)</translation>
    </message>
    <message>
        <source>Silt (%)</source>
        <translation>السلت (%)</translation>
    </message>
    <message>
        <source>The bundled database holds no parameters to start from</source>
        <translation>لا تحتوي قاعدة البيانات المرفقة على معاملات يُبدأ منها</translation>
    </message>
    <message>
        <source>USDA texture class: none yet (sand, silt and clay summing to 100 give it)</source>
        <translation>صنف القوام حسب USDA: لا شيء بعد (يحدده رمل وسلت وطين مجموعها 100)</translation>
    </message>
    <message>
        <source>USDA texture class: %1</source>
        <translation>صنف القوام حسب USDA: %1</translation>
    </message>
    <message>
        <source>Edit Soil</source>
        <translation>تحرير التربة</translation>
    </message>
    <message>
        <source>Compute runs every case of the soil again; its rows are replaced once all have passed their water-balance check, and windows that show it draw it anew.</source>
        <translation>يعيد «احسب» تشغيل جميع حالات التربة؛ وتُستبدل صفوفها متى اجتازت كلها فحص التوازن المائي، وتعيد النوافذ التي تعرضها رسمها.</translation>
    </message>
    <message>
        <source>Give both sand and silt (%), or neither.</source>
        <translation>أدخل الرمل والسلت (%) معًا، أو لا شيء منهما.</translation>
    </message>
    <message>
        <source>Sand, silt and clay (%) must sum to 100.</source>
        <translation>يجب أن يكون مجموع الرمل والسلت والطين (%) 100.</translation>
    </message>
    <message>
        <source>A layered soil needs a second layer: add one, or untick Layers for a soil of one layer.</source>
        <translation>تحتاج التربة ذات الطبقات إلى طبقة ثانية: أضف واحدة، أو ألغِ تحديد «الطبقات» لتربة من طبقة واحدة.</translation>
    </message>
    <message>
        <source>%1 of %2 is above %3, the most a soil usually has.</source>
        <translation>قيمة %1 البالغة %2 تتجاوز %3، وهو أقصى ما تبلغه التربة عادةً.</translation>
    </message>
    <message>
        <source>Unusual Value</source>
        <translation>قيمة غير معتادة</translation>
    </message>
    <message>
        <source>%1

Continue anyway?</source>
        <translation>%1

هل تتابع على أي حال؟</translation>
    </message>
    <message>
        <source>%1 (closing this window lets it go on)</source>
        <translation>%1 (إغلاق هذه النافذة يترك الحساب مستمرًا)</translation>
    </message>
    <message>
        <source>Cancelled: nothing was stored.</source>
        <translation>أُلغي: لم يُخزن شيء.</translation>
    </message>
    <message>
        <source>Nothing was stored.</source>
        <translation>لم يُخزن شيء.</translation>
    </message>
    <message>
        <source>The soil was not stored: %1</source>
        <translation>لم تُخزن التربة: %1</translation>
    </message>
    <message>
        <source>&amp;Sand (%)</source>
        <translation>ال&amp;رمل (%)</translation>
    </message>
    <message>
        <source>S&amp;ilt (%)</source>
        <translation>ال&amp;سلت (%)</translation>
    </message>
    <message>
        <source>&amp;Clay (%)</source>
        <translation>ال&amp;طين (%)</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>ال&amp;نموذج</translation>
    </message>
    <message>
        <source>Standard functions</source>
        <translation>الدوال القياسية</translation>
    </message>
    <message>
        <source>Air-entry head of %1 cm</source>
        <translation>ضاغط دخول الهواء %1 cm</translation>
    </message>
</context>
<context>
    <name>frmPrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>Click Return to Return to Ombrix</source>
        <translation>انقر «رجوع» للعودة إلى Ombrix</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابقة</translation>
    </message>
    <message>
        <source>Click to see previous page</source>
        <translation>انقر لعرض الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالية</translation>
    </message>
    <message>
        <source>Click to see next page</source>
        <translation>انقر لعرض الصفحة التالية</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Click OK to return to Ombrix</source>
        <translation>انقر «موافق» للعودة إلى Ombrix</translation>
    </message>
</context>
<context>
    <name>frmScenario</name>
    <message>
        <source>Ombrix scenarios (*.ombrix)</source>
        <translation>سيناريوهات Ombrix (*.ombrix)</translation>
    </message>
    <message>
        <source>Ombrix Scenario %1[*]</source>
        <translation>سيناريو Ombrix %1[*]</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>احسب</translation>
    </message>
    <message>
        <source>Compute the scenario on a thread of its own</source>
        <translation>حساب السيناريو في خيط تنفيذ مستقل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Stop computing; nothing of it is kept</source>
        <translation>إيقاف الحساب؛ لا يُحتفظ بشيء منه</translation>
    </message>
    <message>
        <source>Hours computed</source>
        <translation>الساعات المحسوبة</translation>
    </message>
    <message>
        <source>Enter the scenario and press Compute.</source>
        <translation>أدخل السيناريو ثم انقر «احسب».</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Hour shown</source>
        <translation>الساعة المعروضة</translation>
    </message>
    <message>
        <source>Colour map</source>
        <translation>خريطة الألوان</translation>
    </message>
    <message>
        <source>Water content</source>
        <translation>المحتوى المائي</translation>
    </message>
    <message>
        <source>Degree of saturation</source>
        <translation>درجة التشبع</translation>
    </message>
    <message>
        <source>Outlines at hours</source>
        <translation>الحدود عند الساعات</translation>
    </message>
    <message>
        <source>Whole hours, separated by commas; the hour shown is always outlined</source>
        <translation>ساعات صحيحة تفصلها فواصل؛ ويُرسم حد الساعة المعروضة دائمًا</translation>
    </message>
    <message>
        <source>Results of every hour</source>
        <translation>نتائج كل ساعة</translation>
    </message>
    <message>
        <source>r (m)</source>
        <translation>r (m)</translation>
    </message>
    <message>
        <source>Depth below (m)</source>
        <translation>العمق تحت المنقط (m)</translation>
    </message>
    <message>
        <source>Extent above (m)</source>
        <translation>الامتداد فوق المنقط (m)</translation>
    </message>
    <message>
        <source>Applied (L)</source>
        <translation>المضاف (L)</translation>
    </message>
    <message>
        <source>Stored (L)</source>
        <translation>المخزن (L)</translation>
    </message>
    <message>
        <source>Drained (L)</source>
        <translation>المصرف (L)</translation>
    </message>
    <message>
        <source>The soils could not be read.</source>
        <translation>تعذرت قراءة الترب.</translation>
    </message>
    <message>
        <source>Computing %1 h; estimating the time left...</source>
        <translation>جارٍ حساب %1 h؛ وتقدير الوقت المتبقي...</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>جارٍ الإيقاف...</translation>
    </message>
    <message>
        <source>%1 computed, about %2 left</source>
        <translation>حُسب %1، ويتبقى نحو %2</translation>
    </message>
    <message>
        <source>%1 computed; estimating the time left...</source>
        <translation>حُسب %1؛ جارٍ تقدير الوقت المتبقي...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was kept.</source>
        <translation>أُلغي: لم يُحتفظ بشيء.</translation>
    </message>
    <message>
        <source>The scenario was not computed: %1</source>
        <translation>لم يُحسب السيناريو: %1</translation>
    </message>
    <message>
        <source>Computed in %1 s; the water balance closes within %2 %.</source>
        <translation>حُسب في %1 s؛ ويُغلق التوازن المائي ضمن %2 %.</translation>
    </message>
    <message>
        <source>Outlines at hours: &quot;%1&quot; is not an hour of the scenario; give whole hours from 1 to %2, separated by commas.</source>
        <translation>الحدود عند الساعات: &quot;%1&quot; ليست ساعة من السيناريو؛ أدخل ساعات صحيحة من 1 إلى %2 تفصلها فواصل.</translation>
    </message>
    <message>
        <source>Outlines at hours: the graph outlines at most %1 hours.</source>
        <translation>الحدود عند الساعات: يرسم الرسم البياني حدود %1 ساعات على الأكثر.</translation>
    </message>
    <message>
        <source>The inputs have changed: press Compute to see them.</source>
        <translation>تغيرت المدخلات: انقر «احسب» لرؤيتها.</translation>
    </message>
    <message>
        <source>The scenario was not saved: %1</source>
        <translation>لم يُحفظ السيناريو: %1</translation>
    </message>
    <message>
        <source>Save Scenario As</source>
        <translation>حفظ السيناريو باسم</translation>
    </message>
    <message>
        <source>The scenario of &apos;%1&apos; is not saved. Save it?</source>
        <translation>سيناريو &apos;%1&apos; غير محفوظ. هل تحفظه؟</translation>
    </message>
    <message>
        <source>The buried dripper: inlet head %1 m, exponent %2.</source>
        <translation>المنقط المدفون: ضاغط المدخل %1 m، والأس %2.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>View of the row</source>
        <translation>عرض الخط</translation>
    </message>
    <message>
        <source>Depth of the plan (m)</source>
        <translation>عمق المسقط (m)</translation>
    </message>
    <message>
        <source>The depth below the surface the plan shows</source>
        <translation>العمق تحت السطح الذي يعرضه المسقط</translation>
    </message>
    <message>
        <source>Neighbouring bulbs meet by hour %1.</source>
        <translation>تلتقي البصلات المتجاورة بحلول الساعة %1.</translation>
    </message>
    <message>
        <source>Neighbouring bulbs do not meet within %1 h.</source>
        <translation>لا تلتقي البصلات المتجاورة خلال %1 h.</translation>
    </message>
    <message>
        <source>x along (m)</source>
        <translation>x على الطول (m)</translation>
    </message>
    <message>
        <source>y across, emitter (m)</source>
        <translation>y بالعرض، عند المنقط (m)</translation>
    </message>
    <message>
        <source>y across, midpoint (m)</source>
        <translation>y بالعرض، في المنتصف (m)</translation>
    </message>
    <message>
        <source>Depth below, emitter (m)</source>
        <translation>العمق تحت المنقط (m)</translation>
    </message>
    <message>
        <source>Depth below, midpoint (m)</source>
        <translation>العمق، في المنتصف (m)</translation>
    </message>
    <message>
        <source>y across (m)</source>
        <translation>y بالعرض (m)</translation>
    </message>
    <message>
        <source>Applied (L/m)</source>
        <translation>المضاف (L/m)</translation>
    </message>
    <message>
        <source>Stored (L/m)</source>
        <translation>المخزن (L/m)</translation>
    </message>
    <message>
        <source>Drained (L/m)</source>
        <translation>المصرف (L/m)</translation>
    </message>
</context>
<context>
    <name>frmSoilDes</name>
    <message>
        <source>Select SoilType</source>
        <translation>اختيار نوع التربة</translation>
    </message>
    <message>
        <source>Select SoilType by clicking on the desired row.</source>
        <translation>اختر نوع التربة بالنقر على الصف المطلوب.</translation>
    </message>
    <message>
        <source>Soil types</source>
        <translation>أنواع التربة</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>Select SoilType by clicking on appropriate row.</source>
        <translation>اختر نوع التربة بالنقر على الصف المناسب.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Click to Return to Simulator</source>
        <translation>انقر للعودة إلى المحاكي</translation>
    </message>
    <message>
        <source>New Soil...</source>
        <translation>تربة جديدة...</translation>
    </message>
    <message>
        <source>Compute a soil of your own</source>
        <translation>حساب تربة خاصة</translation>
    </message>
    <message>
        <source>Remove Soil</source>
        <translation>حذف التربة</translation>
    </message>
    <message>
        <source>Remove the selected soil of your own</source>
        <translation>حذف التربة الخاصة المحددة</translation>
    </message>
    <message>
        <source>&amp;Own Soils</source>
        <translation>الترب ال&amp;خاصة</translation>
    </message>
    <message>
        <source>Edit, duplicate, export or import a soil of your own</source>
        <translation>تحرير تربة خاصة أو تكرارها أو تصديرها أو استيرادها</translation>
    </message>
    <message>
        <source>&amp;New Soil...</source>
        <translation>&amp;تربة جديدة...</translation>
    </message>
    <message>
        <source>&amp;Remove Soil</source>
        <translation>&amp;حذف التربة</translation>
    </message>
    <message>
        <source>Remove the soil &apos;%1&apos; and its wetting patterns? A window that shows it goes back to the first soil.</source>
        <translation>هل تحذف التربة &apos;%1&apos; وأنماط ترطيبها؟ تعود النافذة التي تعرضها إلى التربة الأولى.</translation>
    </message>
    <message>
        <source>Duplicate Soil</source>
        <translation>تكرار التربة</translation>
    </message>
    <message>
        <source>Name of the copy of &apos;%1&apos;:</source>
        <translation>اسم نسخة &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 نسخة</translation>
    </message>
    <message>
        <source>Export Soil</source>
        <translation>تصدير التربة</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; was exported to &apos;%2&apos;.</source>
        <translation>صُدّرت التربة &apos;%1&apos; إلى &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Import Soil</source>
        <translation>استيراد تربة</translation>
    </message>
    <message>
        <source>%1
Name of the imported soil:</source>
        <translation>%1
اسم التربة المستوردة:</translation>
    </message>
    <message>
        <source>&amp;Edit Soil...</source>
        <translation>&amp;تحرير التربة...</translation>
    </message>
    <message>
        <source>&amp;Duplicate Soil...</source>
        <translation>ت&amp;كرار التربة...</translation>
    </message>
    <message>
        <source>E&amp;xport Soil...</source>
        <translation>ت&amp;صدير التربة...</translation>
    </message>
    <message>
        <source>&amp;Import Soil...</source>
        <translation>ا&amp;ستيراد تربة...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>A software tool to display approximate wetting patterns from drippers</source>
        <translation>أداة برمجية لعرض أنماط الترطيب التقريبية للمنقطات</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>إخلاء المسؤولية</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
</TS>
