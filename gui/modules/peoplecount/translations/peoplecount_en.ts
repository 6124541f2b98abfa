<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>GXM::QIvsPcStatCtrl</name>
    <message>
        <source>StatObj</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>find obj in the right tree</source>
        <translation>Tick the channels in the tree on the right</translation>
    </message>
    <message>
        <source>StatUnit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>StatRange</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>DataCompensate</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <source>ResultStyle</source>
        <translation>Show as</translation>
    </message>
    <message>
        <source>histogram</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>polygram</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>detail</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Export Pic</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Export Excel</source>
        <translation>Export spreadsheet</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Every Page</source>
        <translation>per page</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>page</source>
        <translation>page</translation>
    </message>
    <message>
        <source>gopage</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>People counting is not available: the program is not connected to the platform.</source>
        <translation>People counting is not available: the program is not connected to the platform.</translation>
    </message>
    <message>
        <source>Entered time can't catch with time unit!</source>
        <translation>The period does not fit the unit. It was adjusted to the unit; press Search again.</translation>
    </message>
    <message>
        <source>Please select one channel at least!</source>
        <translation>Tick at least one channel in the tree.</translation>
    </message>
    <message>
        <source>Year should be between 1970 and 2037!</source>
        <translation>The year must be between 1970 and 2037.</translation>
    </message>
    <message>
        <source>Please select query time!</source>
        <translation>Choose the period to query.</translation>
    </message>
    <message>
        <source>Begin time must less than end time!</source>
        <translation>The begin must not be later than the end.</translation>
    </message>
    <message>
        <source>Please make sure your search time between %1 days!</source>
        <translation>The period must be shorter than %1 days for this unit.</translation>
    </message>
    <message>
        <source>Data compensate should be larger than 0!</source>
        <translation>The compensation factor must be larger than 0.</translation>
    </message>
    <message>
        <source>STR_CHNL_QUERYFILAILED_ARG</source>
        <translation>The query of channel [%1] failed.</translation>
    </message>
    <message>
        <source>Query Failed!</source>
        <translation>The query failed.</translation>
    </message>
    <message>
        <source>No data To Export!</source>
        <translation>There is nothing to export.</translation>
    </message>
    <message>
        <source>IVS-PC-DEVICE</source>
        <translation>People counter </translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>channel </translation>
    </message>
    <message>
        <source>Period: %1 to %2</source>
        <translation>Period: %1 to %2</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>The picture could not be saved to %1.</translation>
    </message>
    <message>
        <source>QIvsPcStatCtrl</source>
        <translation>People counting statistics</translation>
    </message>
</context>
<context>
    <name>GXM::QIvsPcPerCntTlbviewModel</name>
    <message>
        <source>Sequence</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Count In</source>
        <translation>People in</translation>
    </message>
    <message>
        <source>Count Out</source>
        <translation>People out</translation>
    </message>
</context>
<context>
    <name>GXM::BarChart</name>
    <message>
        <source>Person In</source>
        <translation>Person In</translation>
    </message>
    <message>
        <source>Person Out</source>
        <translation>Person Out</translation>
    </message>
</context>
<context>
    <name>GXM::Plot</name>
    <message>
        <source>Person In</source>
        <translation>Person In</translation>
    </message>
    <message>
        <source>Person Out</source>
        <translation>Person Out</translation>
    </message>
</context>
<context>
    <name>GXM::ZRQwtPlotCanvas4Bar</name>
    <message>
        <source>%1 %2 %3</source>
        <translation>Row %1: %2 %3</translation>
    </message>
</context>
<context>
    <name>GXM::ZRQwtPlotCanvas</name>
    <message>
        <source>%1 %2 %3</source>
        <translation>Row %1: %2 %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Be true the input is Digital</source>
        <translation>Enter a page number in digits.</translation>
    </message>
    <message>
        <source>People/%1</source>
        <translation>People per %1</translation>
    </message>
    <message>
        <source>Channel [%1] offline!</source>
        <translation>Channel [%1] is off line.</translation>
    </message>
    <message>
        <source>Channel [ %1] no data in this time area!</source>
        <translation>Channel [%1] has no data in this period.</translation>
    </message>
    <message>
        <source>JPG File (*.jpg)</source>
        <translation>JPG picture (*.jpg)</translation>
    </message>
    <message>
        <location filename=""/>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
</context>
</TS>
