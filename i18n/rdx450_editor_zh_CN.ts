<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CompareMarks</name>
    <message>
        <source>In %1: %2</source>
        <translation>%1 中为：%2</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>%1 中为：</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Loop Curve</source>
        <translation>查看曲线</translation>
    </message>
    <message>
        <source>Look Curve</source>
        <translation>查看曲线</translation>
    </message>
</context>
</TS>
