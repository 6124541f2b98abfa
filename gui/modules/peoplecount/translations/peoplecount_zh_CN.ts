<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>GXM::QIvsPcStatCtrl</name>
    <message>
        <source>StatObj</source>
        <translation>统计对象</translation>
    </message>
    <message>
        <source>find obj in the right tree</source>
        <translation>在右侧设备树中勾选通道</translation>
    </message>
    <message>
        <source>StatUnit</source>
        <translation>统计单位</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>StatRange</source>
        <translation>统计时段</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>DataCompensate</source>
        <translation>数据补偿</translation>
    </message>
    <message>
        <source>ResultStyle</source>
        <translation>结果显示</translation>
    </message>
    <message>
        <source>histogram</source>
        <translation>柱状图</translation>
    </message>
    <message>
        <source>polygram</source>
        <translation>折线图</translation>
    </message>
    <message>
        <source>detail</source>
        <translation>明细</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>In</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Export Pic</source>
        <translation>导出图片</translation>
    </message>
    <message>
        <source>Export Excel</source>
        <translation>导出Excel</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>末页</translation>
    </message>
    <message>
        <source>Every Page</source>
        <translation>每页</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>跳转到</translation>
    </message>
    <message>
        <source>page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>gopage</source>
        <translation>跳转</translation>
    </message>
    <message>
        <source>People counting is not available: the program is not connected to the platform.</source>
        <translation>客流统计不可用：程序未连接到平台。</translation>
    </message>
    <message>
        <source>Entered time can't catch with time unit!</source>
        <translation>输入的时间与统计单位不符，已按统计单位调整，请重新查询。</translation>
    </message>
    <message>
        <source>Please select one channel at least!</source>
        <translation>请至少选择一个通道！</translation>
    </message>
    <message>
        <source>Year should be between 1970 and 2037!</source>
        <translation>年份应在1970到2037之间！</translation>
    </message>
    <message>
        <source>Please select query time!</source>
        <translation>请选择查询时间！</translation>
    </message>
    <message>
        <source>Begin time must less than end time!</source>
        <translation>开始时间必须早于结束时间！</translation>
    </message>
    <message>
        <source>Please make sure your search time between %1 days!</source>
        <translation>请确保查询时段在%1天以内！</translation>
    </message>
    <message>
        <source>Data compensate should be larger than 0!</source>
        <translation>数据补偿系数应大于0！</translation>
    </message>
    <message>
        <source>STR_CHNL_QUERYFILAILED_ARG</source>
        <translation>通道[%1]查询失败！</translation>
    </message>
    <message>
        <source>Query Failed!</source>
        <translation>查询失败！</translation>
    </message>
    <message>
        <source>No data To Export!</source>
        <translation>没有可导出的数据！</translation>
    </message>
    <message>
        <source>IVS-PC-DEVICE</source>
        <translation>客流统计设备</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Period: %1 to %2</source>
        <translation>统计时段：%1 至 %2</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>图片无法保存到 %1。</translation>
    </message>
    <message>
        <source>QIvsPcStatCtrl</source>
        <translation>人数统计</translation>
    </message>
</context>
<context>
    <name>GXM::QIvsPcPerCntTlbviewModel</name>
    <message>
        <source>Sequence</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Count In</source>
        <translation>进入人数</translation>
    </message>
    <message>
        <source>Count Out</source>
        <translation>离开人数</translation>
    </message>
</context>
<context>
    <name>GXM::BarChart</name>
    <message>
        <source>Person In</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>Person Out</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>GXM::Plot</name>
    <message>
        <source>Person In</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>Person Out</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>GXM::ZRQwtPlotCanvas4Bar</name>
    <message>
        <source>%1 %2 %3</source>
        <translation>第%1行 %2 %3人</translation>
    </message>
</context>
<context>
    <name>GXM::ZRQwtPlotCanvas</name>
    <message>
        <source>%1 %2 %3</source>
        <translation>第%1行 %2 %3人</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Be true the input is Digital</source>
        <translation>请输入数字</translation>
    </message>
    <message>
        <source>People/%1</source>
        <translation>人/%1</translation>
    </message>
    <message>
        <source>Channel [%1] offline!</source>
        <translation>通道[%1]离线！</translation>
    </message>
    <message>
        <source>Channel [ %1] no data in this time area!</source>
        <translation>通道[ %1]在该时段内没有数据！</translation>
    </message>
    <message>
        <source>JPG File (*.jpg)</source>
        <translation>JPG文件 (*.jpg)</translation>
    </message>
    <message>
        <location filename=""/>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
</context>
</TS>
