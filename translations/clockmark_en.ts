<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CAwayOffers</name>
    <message numerus="yes">
        <source>Away from %1 to %2 (%n min)</source>
        <translation>
            <numerusform>Away from %1 to %2 (%n min)</numerusform>
            <numerusform>Away from %1 to %2 (%n min)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CClockmarkDlg</name>
    <message numerus="yes">
        <source>A copy from another computer disagrees on %n day(s). &lt;a href=&quot;#&quot;&gt;Choose what to keep...&lt;/a&gt;</source>
        <translation>
            <numerusform>A copy from another computer disagrees on %n day. &lt;a href=&quot;#&quot;&gt;Choose what to keep...&lt;/a&gt;</numerusform>
            <numerusform>A copy from another computer disagrees on %n days. &lt;a href=&quot;#&quot;&gt;Choose what to keep...&lt;/a&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflict copy(ies) of the data file cannot be read and were left as they are (see &quot;clockmark sync-status&quot;).</source>
        <translation>
            <numerusform>%n conflict copy of the data file cannot be read and was left as it is (see &quot;clockmark sync-status&quot;).</numerusform>
            <numerusform>%n conflict copies of the data file cannot be read and were left as they are (see &quot;clockmark sync-status&quot;).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The data file holds %n day(s) twice; only the first is shown and changed. &lt;a href=&quot;#&quot;&gt;Choose what to keep...&lt;/a&gt;</source>
        <translation>
            <numerusform>The data file holds %n day twice; only the first is shown and changed. &lt;a href=&quot;#&quot;&gt;Choose what to keep...&lt;/a&gt;</numerusform>
            <numerusform>The data file holds %n days twice; only the first of each is shown and changed. &lt;a href=&quot;#&quot;&gt;Choose what to keep...&lt;/a&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CConflictDlg</name>
    <message numerus="yes">
        <source>&lt;b&gt;%1, %2&lt;/b&gt; (%n day(s) waiting)</source>
        <translation>
            <numerusform>&lt;b&gt;%1, %2&lt;/b&gt; (%n day waiting)</numerusform>
            <numerusform>&lt;b&gt;%1, %2&lt;/b&gt; (%n days waiting)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CReminders</name>
    <message numerus="yes">
        <source>Snooze %n min</source>
        <translation>
            <numerusform>Snooze %n min</numerusform>
            <numerusform>Snooze %n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CReportWindow</name>
    <message numerus="yes">
        <source>%n day(s) with a time that cannot be read, not counted.</source>
        <translation>
            <numerusform>%n day with a time that cannot be read, not counted.</numerusform>
            <numerusform>%n days with a time that cannot be read, not counted.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Clockmark</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>day line</comment>
        <translation>
            <numerusform>%n hour(s)</numerusform>
            <numerusform>%n hour(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>day line</comment>
        <translation>
            <numerusform>%n minute(s)</numerusform>
            <numerusform>%n minute(s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CmdBackups</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punch(es)</source>
        <translation>
            <numerusform>%n punch</numerusform>
            <numerusform>%n punches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>%n conflict copy(ies) of the data file wait</source>
        <translation>
            <numerusform>%n conflict copy of the data file waits</numerusform>
            <numerusform>%n conflict copies of the data file wait</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, with %n conflicting day(s)</source>
        <translation>
            <numerusform>, with %n conflicting day</numerusform>
            <numerusform>, with %n conflicting days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n conflicting day(s)</source>
        <translation>
            <numerusform>%1: %n conflicting day</numerusform>
            <numerusform>%1: %n conflicting days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;clockmark restore --backup %1&quot; goes back to the latest good backup, of %1, with %n day(s)</source>
        <translation>
            <numerusform>&quot;clockmark restore --backup %1&quot; goes back to the latest good backup, of %1, with %n day</numerusform>
            <numerusform>&quot;clockmark restore --backup %1&quot; goes back to the latest good backup, of %1, with %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Marked %n day(s) from %1 to %2 as public holidays; %3 already marked, %4 kept as marked before.</source>
        <translation>
            <numerusform>Marked %n day from %1 to %2 as public holidays; %3 already marked, %4 kept as marked before.</numerusform>
            <numerusform>Marked %n days from %1 to %2 as public holidays; %3 already marked, %4 kept as marked before.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(ies)</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n line(s) that hold no clock time.</source>
        <translation>
            <numerusform>Skipped %n line that holds no clock time.</numerusform>
            <numerusform>Skipped %n lines that hold no clock time.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n min)</source>
        <translation>
            <numerusform> (%n min)</numerusform>
            <numerusform> (%n min)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n day(s) stored twice</source>
        <translation>
            <numerusform>%1: %n day stored twice</numerusform>
            <numerusform>%1: %n days stored twice</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportWriters</name>
    <message numerus="yes">
        <source>%n day(s) with a stored time that cannot be read were not counted.</source>
        <translation>
            <numerusform>%n day with a stored time that cannot be read was not counted.</numerusform>
            <numerusform>%n days with a stored time that cannot be read were not counted.</numerusform>
        </translation>
    </message>
</context>
</TS>
