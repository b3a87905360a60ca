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
        <source>Module</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>Module power on </source>
        <translation>上电模式选择</translation>
    </message>
    <message>
        <source>Module Address</source>
        <translation>模块地址</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>模块类型</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>杂项</translation>
    </message>
    <message>
        <source>Crank disconnect</source>
        <translation>起动成功条件选择</translation>
    </message>
    <message>
        <source>Load current</source>
        <translation>负载电流</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Sensing options</source>
        <translation>传感选项</translation>
    </message>
    <message>
        <source>Poles</source>
        <translation>极</translation>
    </message>
    <message>
        <source>flywheel teeth</source>
        <translation>飞轮齿数</translation>
    </message>
    <message>
        <source>Starting options</source>
        <translation>起动选项</translation>
    </message>
    <message>
        <source>Module language</source>
        <translation>模块语言</translation>
    </message>
    <message>
        <source>AC options</source>
        <translation>交流选项</translation>
    </message>
    <message>
        <source>Analogue inputs</source>
        <translation>模拟量输入</translation>
    </message>
    <message>
        <source>Senders</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>Open sensor</source>
        <translation>传感器开路</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>开关量输入</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有效电平</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>输入%1</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>开关量输出</translation>
    </message>
    <message>
        <source>Relay outputs</source>
        <translation>模块继电器输出</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation>输出%1</translation>
    </message>
    <message>
        <source>Inputs/Outputs</source>
        <translation>输入/输出</translation>
    </message>
    <message>
        <source>Start Timers</source>
        <translation>开机定时器</translation>
    </message>
    <message>
        <source>Load/Stopping Timers</source>
        <translation>带载/停机定时器</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>定时器</translation>
    </message>
    <message>
        <source>Threshold 1</source>
        <translation>阈值1</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>发电机</translation>
    </message>
    <message>
        <source>Mains</source>
        <translation>市电</translation>
    </message>
    <message>
        <source>Threshold 2</source>
        <translation>阈值2</translation>
    </message>
    <message>
        <source>Aux. Sensor 1</source>
        <translation>可编程传感器1</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>发动机</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>燃油</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Engine  Run</source>
        <translation>发电机运行</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Setting the maintenance action to &quot;Not used&quot; resets the maintenance.</source>
        <translation>当保养动作类型设置为“无效”时保养复位。</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>速度控制</translation>
    </message>
    <message>
        <source>Speed Regulation</source>
        <translation>转速调节</translation>
    </message>
    <message>
        <source>Position Regulation</source>
        <translation>位置调节</translation>
    </message>
    <message>
        <source>Loop Curve</source>
        <translation>查看曲线</translation>
    </message>
    <message>
        <source>Look Curve</source>
        <translation>查看曲线</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
</TS>
