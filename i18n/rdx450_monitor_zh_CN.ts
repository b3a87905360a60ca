<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rdx::CounterReadings</name>
    <message>
        <source>Current module reading</source>
        <translation>模块当前读数</translation>
    </message>
    <message>
        <source>Engine Hours Run</source>
        <translation>发电机运行时间</translation>
    </message>
    <message>
        <source>Number of starts</source>
        <translation>起动次数</translation>
    </message>
    <message>
        <source>Generator energy</source>
        <translation>发电机电能</translation>
    </message>
</context>
<context>
    <name>rdx::MimicPanel</name>
    <message>
        <source>Tachometer</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Oil Pressure</source>
        <translation>油压</translation>
    </message>
    <message>
        <source>Fuel level</source>
        <translation>燃油液位</translation>
    </message>
    <message>
        <source>Battery Volt</source>
        <translation>电池电压</translation>
    </message>
    <message>
        <source>D+ Volt</source>
        <translation>充电机电压</translation>
    </message>
    <message>
        <source>Target Throttle</source>
        <translation>目标节气门开度</translation>
    </message>
    <message>
        <source>Throttle 1</source>
        <translation>节气门开度1</translation>
    </message>
    <message>
        <source>Throttle Opening2</source>
        <translation>节气门开度2</translation>
    </message>
    <message>
        <source>Aux. Sensor1</source>
        <translation>可编程传感器1</translation>
    </message>
    <message>
        <source>Aux. Sensor2</source>
        <translation>可编程传感器2</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Active Power</source>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>Blind power</source>
        <translation>无功功率</translation>
    </message>
    <message>
        <source>Apparent Power </source>
        <translation>视在功率</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>功率因数</translation>
    </message>
    <message>
        <source>Generator Run Time</source>
        <translation>发电机运行时间</translation>
    </message>
    <message>
        <source>Generator Energy</source>
        <translation>发电机累计电能</translation>
    </message>
    <message>
        <source>Maintenance time(h:m)</source>
        <translation>维护倒计时(h:m)</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>mode lamp</comment>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>mode lamp</comment>
        <translation>手动模式</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>mode lamp</comment>
        <translation>停机模式</translation>
    </message>
    <message>
        <source>Alarm</source>
        <comment>mode lamp</comment>
        <translation>公共报警</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>mode lamp</comment>
        <translation>试机模式</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>remote command</comment>
        <translation>停机</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>remote command</comment>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>remote command</comment>
        <translation>自动</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>remote command</comment>
        <translation>试机</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>remote command</comment>
        <translation>起动</translation>
    </message>
    <message>
        <source>Generating set</source>
        <translation>发电机组</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>Module runing state</source>
        <translation>模块运行状态</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>发电机</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>发动机</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>远程控制</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>监视</translation>
    </message>
</context>
<context>
    <name>rdx::OneLineDiagram</name>
    <message>
        <source>Generator</source>
        <translation>发电机</translation>
    </message>
    <message>
        <source>Gens normal</source>
        <translation>发电正常</translation>
    </message>
    <message>
        <source>Breaker</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Gens loading</source>
        <translation>发电机组供电</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
</context>
<context>
    <name>rdx::StatePanel</name>
    <message>
        <source>GENS STATE</source>
        <translation>发电状态</translation>
    </message>
    <message>
        <source>SHUTDOWN</source>
        <translation>停机</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>MAINS STATE</source>
        <translation>市电状态</translation>
    </message>
    <message>
        <source>Module information</source>
        <translation>模块信息</translation>
    </message>
    <message>
        <source>Module type</source>
        <translation>模块类型</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Digital Inputs</source>
        <translation>开关量输入</translation>
    </message>
    <message>
        <source>Emerg.Stop input</source>
        <translation>紧急停机输入</translation>
    </message>
    <message>
        <source>Relay outputs</source>
        <translation>继电器输出</translation>
    </message>
    <message>
        <source>Start relay active</source>
        <translation>起动继电器输出</translation>
    </message>
    <message>
        <source>Fuel relay active</source>
        <translation>燃油继电器输出</translation>
    </message>
</context>
<context>
    <name>rdx::StatusStrip</name>
    <message>
        <source>Module type</source>
        <translation>模块类型</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>正  常</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>SHUTDOWN</source>
        <translation>停机</translation>
    </message>
</context>
</TS>
