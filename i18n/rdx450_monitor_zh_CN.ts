<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Charts</name>
    <message>
        <source>Target Speed:</source>
        <translation>目标转速:</translation>
    </message>
    <message>
        <source>Actual Speed:</source>
        <translation>实际转速:</translation>
    </message>
    <message>
        <source>Target Position:</source>
        <translation>目标位置:</translation>
    </message>
    <message>
        <source>Actual Position(1):</source>
        <translation>实际位置(1):</translation>
    </message>
    <message>
        <source>Actual Position(2):</source>
        <translation>实际位置(2):</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间:</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>Shutdown</source>
        <comment>event kind</comment>
        <translation>停机</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>event kind</comment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Generator state</source>
        <comment>event kind</comment>
        <translation>发电状态</translation>
    </message>
    <message>
        <source>Module</source>
        <comment>event kind</comment>
        <translation>模块</translation>
    </message>
    <message>
        <source>Command</source>
        <comment>event kind</comment>
        <translation>命令</translation>
    </message>
    <message>
        <source>Configuration</source>
        <comment>event kind</comment>
        <translation>配置</translation>
    </message>
    <message>
        <source>Link</source>
        <comment>event kind</comment>
        <translation>通讯</translation>
    </message>
    <message>
        <source>done</source>
        <comment>result</comment>
        <translation>完成</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>result</comment>
        <translation>失败</translation>
    </message>
    <message>
        <source>cancelled</source>
        <comment>result</comment>
        <translation>已取消</translation>
    </message>
    <message>
        <source>busy</source>
        <comment>result</comment>
        <translation>忙</translation>
    </message>
    <message>
        <source>refused</source>
        <comment>result</comment>
        <translation>被拒绝</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <comment>result</comment>
        <translation>未确认</translation>
    </message>
    <message>
        <source>port not open</source>
        <comment>reason</comment>
        <translation>串口未打开</translation>
    </message>
    <message>
        <source>no answer</source>
        <comment>reason</comment>
        <translation>无应答</translation>
    </message>
    <message>
        <source>file not written</source>
        <comment>reason</comment>
        <translation>文件未写入</translation>
    </message>
    <message>
        <source>file not read</source>
        <comment>reason</comment>
        <translation>文件未读取</translation>
    </message>
    <message>
        <source>not a configuration file</source>
        <comment>reason</comment>
        <translation>不是配置文件</translation>
    </message>
    <message>
        <source>value out of range</source>
        <comment>reason</comment>
        <translation>数值超出范围</translation>
    </message>
    <message>
        <source>a box does not hold a number</source>
        <comment>reason</comment>
        <translation>有输入框不是数字</translation>
    </message>
    <message>
        <source>active at the first poll</source>
        <comment>reason</comment>
        <translation>首次查询时已存在</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>mode</comment>
        <translation>试机模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>mode</comment>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>mode</comment>
        <translation>手动模式</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>mode</comment>
        <translation>停机模式</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>remote command</comment>
        <translation>起动</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>remote command</comment>
        <translation>停机</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>remote command</comment>
        <translation>试机</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>remote command</comment>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>remote command</comment>
        <translation>手动</translation>
    </message>
    <message>
        <source>Engine run time preset</source>
        <comment>counter</comment>
        <translation>发电机运行时间预置</translation>
    </message>
    <message>
        <source>Number of starts preset</source>
        <comment>counter</comment>
        <translation>起动次数预置</translation>
    </message>
    <message>
        <source>Generator energy preset</source>
        <comment>counter</comment>
        <translation>发电机电能预置</translation>
    </message>
    <message>
        <source>(no state text)</source>
        <comment>module state</comment>
        <translation>（无状态文字）</translation>
    </message>
    <message>
        <source>(no mode)</source>
        <comment>mode</comment>
        <translation>（无模式）</translation>
    </message>
    <message>
        <source>Coil %1</source>
        <comment>alarm</comment>
        <translation>线圈 %1</translation>
    </message>
    <message>
        <source>Command coil %1</source>
        <comment>remote command</comment>
        <translation>命令线圈 %1</translation>
    </message>
    <message>
        <source>Gain: register %1 = %2</source>
        <comment>gain</comment>
        <translation>增益：寄存器 %1 = %2</translation>
    </message>
    <message>
        <source>Calibration row %1: register %2 = %3</source>
        <comment>calibration</comment>
        <translation>校准第 %1 行：寄存器 %2 = %3</translation>
    </message>
    <message>
        <source>Read from controller</source>
        <comment>configuration</comment>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Write to controller</source>
        <comment>configuration</comment>
        <translation>写入配置</translation>
    </message>
    <message>
        <source>Load from disk</source>
        <comment>configuration</comment>
        <translation>载入配置</translation>
    </message>
    <message>
        <source>Save to disk</source>
        <comment>configuration</comment>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>No answer from the module</source>
        <comment>link</comment>
        <translation>模块无应答</translation>
    </message>
    <message>
        <source>The module answers again</source>
        <comment>link</comment>
        <translation>模块恢复应答</translation>
    </message>
    <message>
        <source>raised</source>
        <comment>alarm</comment>
        <translation>出现</translation>
    </message>
    <message>
        <source>cleared</source>
        <comment>alarm</comment>
        <translation>消失</translation>
    </message>
    <message>
        <source>last answer %1</source>
        <comment>link</comment>
        <translation>最后应答 %1</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>column</comment>
        <translation>时间</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>column</comment>
        <translation>类别</translation>
    </message>
    <message>
        <source>Event</source>
        <comment>column</comment>
        <translation>事件</translation>
    </message>
    <message>
        <source>Detail</source>
        <comment>column</comment>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Not used</source>
        <comment>output function</comment>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Common alarm</source>
        <comment>output function</comment>
        <translation>公共报警输出</translation>
    </message>
    <message>
        <source>Energized to stop</source>
        <comment>output function</comment>
        <translation>得电停机控制</translation>
    </message>
    <message>
        <source>Idle control</source>
        <comment>output function</comment>
        <translation>怠速控制</translation>
    </message>
    <message>
        <source>Preheat control</source>
        <comment>output function</comment>
        <translation>预热控制</translation>
    </message>
    <message>
        <source>Close gens</source>
        <comment>output function</comment>
        <translation>发电合闸</translation>
    </message>
    <message>
        <source>Reserved</source>
        <comment>output function</comment>
        <translation>保留</translation>
    </message>
    <message>
        <source>Open ATS</source>
        <comment>output function</comment>
        <translation>分闸</translation>
    </message>
    <message>
        <source>Raise speed</source>
        <comment>output function</comment>
        <translation>升速控制</translation>
    </message>
    <message>
        <source>Drop speed</source>
        <comment>output function</comment>
        <translation>降速控制</translation>
    </message>
    <message>
        <source>Generator run output</source>
        <comment>output function</comment>
        <translation>机组运行输出</translation>
    </message>
    <message>
        <source>Fuel pump control</source>
        <comment>output function</comment>
        <translation>燃油泵控制</translation>
    </message>
    <message>
        <source>High speed control</source>
        <comment>output function</comment>
        <translation>高速控制</translation>
    </message>
    <message>
        <source>In auto mode</source>
        <comment>output function</comment>
        <translation>系统在自动模式</translation>
    </message>
    <message>
        <source>Not used</source>
        <comment>input function</comment>
        <translation>未使用</translation>
    </message>
    <message>
        <source>High temp input</source>
        <comment>input function</comment>
        <translation>温度高报警输入</translation>
    </message>
    <message>
        <source>Low pressure input</source>
        <comment>input function</comment>
        <translation>油压低报警输入</translation>
    </message>
    <message>
        <source>Warn input</source>
        <comment>input function</comment>
        <translation>外部警告输入</translation>
    </message>
    <message>
        <source>Shutdown input</source>
        <comment>input function</comment>
        <translation>外部停机报警输入</translation>
    </message>
    <message>
        <source>WTH STOP by cool</source>
        <comment>input function</comment>
        <translation>温度过高时散热停机</translation>
    </message>
    <message>
        <source>Gens closed input</source>
        <comment>input function</comment>
        <translation>油机合闸状态输入</translation>
    </message>
    <message>
        <source>Reserved</source>
        <comment>input function</comment>
        <translation>保留</translation>
    </message>
    <message>
        <source>Inhibit WTH STOP</source>
        <comment>input function</comment>
        <translation>温度高停机禁止</translation>
    </message>
    <message>
        <source>Inhibit OPL STOP</source>
        <comment>input function</comment>
        <translation>油压低停机禁止</translation>
    </message>
    <message>
        <source>Remote start</source>
        <comment>input function</comment>
        <translation>远端开机输入</translation>
    </message>
    <message>
        <source>Fuel level warn</source>
        <comment>input function</comment>
        <translation>燃油位低警告输入</translation>
    </message>
    <message>
        <source>Coolant level warn</source>
        <comment>input function</comment>
        <translation>冷却液位低警告输入</translation>
    </message>
    <message>
        <source>Fuel level shutdown</source>
        <comment>input function</comment>
        <translation>燃油位低停机输入</translation>
    </message>
    <message>
        <source>Coolant level shutdown</source>
        <comment>input function</comment>
        <translation>冷却液位低停机输入</translation>
    </message>
    <message>
        <source>Start delay</source>
        <comment>module state</comment>
        <translation>开机延时</translation>
    </message>
    <message>
        <source>Stop delay</source>
        <comment>module state</comment>
        <translation>停机延时</translation>
    </message>
    <message>
        <source>Transfer rest</source>
        <comment>module state</comment>
        <translation>开关转换间隔延时</translation>
    </message>
    <message>
        <source>Generator Stand-by</source>
        <comment>module state</comment>
        <translation>发电机待机</translation>
    </message>
    <message>
        <source>Preheat time</source>
        <comment>module state</comment>
        <translation>开机预热延时</translation>
    </message>
    <message>
        <source>Fuel output</source>
        <comment>module state</comment>
        <translation>燃油输出延时</translation>
    </message>
    <message>
        <source>Cranking    </source>
        <comment>module state</comment>
        <translation>正在起动    </translation>
    </message>
    <message>
        <source>Crank rest</source>
        <comment>module state</comment>
        <translation>起动间隔延时</translation>
    </message>
    <message>
        <source>Safe time</source>
        <comment>module state</comment>
        <translation>安全运行延时</translation>
    </message>
    <message>
        <source>Start idle</source>
        <comment>module state</comment>
        <translation>开机怠速延时</translation>
    </message>
    <message>
        <source>Start Warm up</source>
        <comment>module state</comment>
        <translation>开机暖机延时</translation>
    </message>
    <message>
        <source>Gens waiting load</source>
        <comment>module state</comment>
        <translation>发电机组等待带载</translation>
    </message>
    <message>
        <source>Gens normal runing</source>
        <comment>module state</comment>
        <translation>发电机组正常运行</translation>
    </message>
    <message>
        <source>Cooling time</source>
        <comment>module state</comment>
        <translation>停机散热延时</translation>
    </message>
    <message>
        <source>Stop idle</source>
        <comment>module state</comment>
        <translation>停机怠速延时</translation>
    </message>
    <message>
        <source>ETS hold time</source>
        <comment>module state</comment>
        <translation>得电停机延时</translation>
    </message>
    <message>
        <source>Wait stop</source>
        <comment>module state</comment>
        <translation>等待发电机停稳</translation>
    </message>
    <message>
        <source>Failed to stop</source>
        <comment>module state</comment>
        <translation>发电机组停机失败</translation>
    </message>
    <message>
        <source>s</source>
        <comment>seconds</comment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Gens loading</source>
        <comment>generator state</comment>
        <translation>发电机组供电</translation>
    </message>
    <message>
        <source>Gens normal</source>
        <comment>generator state</comment>
        <translation>发电正常</translation>
    </message>
    <message>
        <source>Gens over volt</source>
        <comment>generator state</comment>
        <translation>发电过压</translation>
    </message>
    <message>
        <source>Gens under volt</source>
        <comment>generator state</comment>
        <translation>发电欠压</translation>
    </message>
    <message>
        <source>Gens over freq</source>
        <comment>generator state</comment>
        <translation>发电过频</translation>
    </message>
    <message>
        <source>Gens under freq</source>
        <comment>generator state</comment>
        <translation>发电欠频</translation>
    </message>
    <message>
        <source>Gens over current</source>
        <comment>generator state</comment>
        <translation>发电过流</translation>
    </message>
    <message>
        <source>Emergency stop</source>
        <comment>shutdown</comment>
        <translation>紧急停机</translation>
    </message>
    <message>
        <source>Over speed</source>
        <comment>shutdown</comment>
        <translation>超速报警停机</translation>
    </message>
    <message>
        <source>Under speed</source>
        <comment>shutdown</comment>
        <translation>欠速报警停机</translation>
    </message>
    <message>
        <source>Lost speed</source>
        <comment>shutdown</comment>
        <translation>速度信号丢失停机</translation>
    </message>
    <message>
        <source>Gens over freq</source>
        <comment>shutdown</comment>
        <translation>过频报警停机</translation>
    </message>
    <message>
        <source>Gens under freq</source>
        <comment>shutdown</comment>
        <translation>欠频报警停机</translation>
    </message>
    <message>
        <source>Gens over volt</source>
        <comment>shutdown</comment>
        <translation>过压报警停机</translation>
    </message>
    <message>
        <source>Gens under volt</source>
        <comment>shutdown</comment>
        <translation>欠压报警停机</translation>
    </message>
    <message>
        <source>Gens OverCur</source>
        <comment>shutdown</comment>
        <translation>发电过流停机</translation>
    </message>
    <message>
        <source>Failed to start</source>
        <comment>shutdown</comment>
        <translation>起动失败</translation>
    </message>
    <message>
        <source>High temp alarm</source>
        <comment>shutdown</comment>
        <translation>水温高报警停机</translation>
    </message>
    <message>
        <source>Low pressure alarm</source>
        <comment>shutdown</comment>
        <translation>油压低报警停机</translation>
    </message>
    <message>
        <source>No gens freq</source>
        <comment>shutdown</comment>
        <translation>频率信号丢失</translation>
    </message>
    <message>
        <source>Input shutdown</source>
        <comment>shutdown</comment>
        <translation>输入口停机报警</translation>
    </message>
    <message>
        <source>Fuel level low</source>
        <comment>shutdown</comment>
        <translation>燃油位低停机报警</translation>
    </message>
    <message>
        <source>Coolant level low</source>
        <comment>shutdown</comment>
        <translation>冷却液位低停机报警</translation>
    </message>
    <message>
        <source>Temp. sensor open</source>
        <comment>shutdown</comment>
        <translation>温度传感器开路停机</translation>
    </message>
    <message>
        <source>Oil pressure sensor open</source>
        <comment>shutdown</comment>
        <translation>油压传感器开路停机</translation>
    </message>
    <message>
        <source>Maintenance shutdown</source>
        <comment>shutdown</comment>
        <translation>维护时间到停机</translation>
    </message>
    <message>
        <source>ETC fault shutdown</source>
        <comment>shutdown</comment>
        <translation>节气门故障停机</translation>
    </message>
    <message>
        <source>Aux Sensor 1 High</source>
        <comment>shutdown</comment>
        <translation>可编程传感器1高停机</translation>
    </message>
    <message>
        <source>Aux Sensor 1 Low</source>
        <comment>shutdown</comment>
        <translation>可编程传感器1低停机</translation>
    </message>
    <message>
        <source>High temp</source>
        <comment>warning</comment>
        <translation>水温高警告报警</translation>
    </message>
    <message>
        <source>Low pressure</source>
        <comment>warning</comment>
        <translation>油压低警告报警</translation>
    </message>
    <message>
        <source>Gens OverCur</source>
        <comment>warning</comment>
        <translation>发电过流警告报警</translation>
    </message>
    <message>
        <source>Failed to stop</source>
        <comment>warning</comment>
        <translation>停机失败警告报警</translation>
    </message>
    <message>
        <source>Fuel level Low</source>
        <comment>warning</comment>
        <translation>油位低警告</translation>
    </message>
    <message>
        <source>Failed to charge</source>
        <comment>warning</comment>
        <translation>充电失败警告</translation>
    </message>
    <message>
        <source>Under battery</source>
        <comment>warning</comment>
        <translation>电池电压过低警告</translation>
    </message>
    <message>
        <source>Over battery</source>
        <comment>warning</comment>
        <translation>电池电压过高警告</translation>
    </message>
    <message>
        <source>Input warn</source>
        <comment>warning</comment>
        <translation>输入口警告报警</translation>
    </message>
    <message>
        <source>Lost speed</source>
        <comment>warning</comment>
        <translation>转速丢失警告报警</translation>
    </message>
    <message>
        <source>Coolant level low</source>
        <comment>warning</comment>
        <translation>冷却液位低警告报警</translation>
    </message>
    <message>
        <source>Temp. sensor open&quot;</source>
        <comment>warning</comment>
        <translation>温度传感器开路警告</translation>
    </message>
    <message>
        <source>Oil pressure sensor open</source>
        <comment>warning</comment>
        <translation>油压传感器开路警告</translation>
    </message>
    <message>
        <source>Maintenance warn</source>
        <comment>warning</comment>
        <translation>维护时间到警告</translation>
    </message>
    <message>
        <source>Aux Sensor 1 High</source>
        <comment>warning</comment>
        <translation>可编程传感器1高警告</translation>
    </message>
    <message>
        <source>Aux Sensor 1 Low</source>
        <comment>warning</comment>
        <translation>可编程传感器1低警告</translation>
    </message>
</context>
<context>
    <name>rdx::CalibrationCycle</name>
    <message>
        <source>voltage can&apos;t be 0!</source>
        <translation>电压不能为0！</translation>
    </message>
    <message>
        <source>The error margin is too big,Can&apos;t adjust!</source>
        <translation>误差太大，不能整定！</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>rdx::CalibrationPanel</name>
    <message>
        <source>Throttle 1</source>
        <translation>节气门开度1</translation>
    </message>
    <message>
        <source>Throttle 2</source>
        <translation>节气门开度2</translation>
    </message>
    <message>
        <source>Aux. Sensor 2</source>
        <translation>可编程传感器2</translation>
    </message>
    <message>
        <source>Water Temp</source>
        <translation>水温</translation>
    </message>
    <message>
        <source>Oil pressure</source>
        <translation>油压</translation>
    </message>
    <message>
        <source>Fuel level</source>
        <translation>液位</translation>
    </message>
    <message>
        <source>Battery Volt</source>
        <translation>电池电压</translation>
    </message>
    <message>
        <source>Charge Volt</source>
        <translation>充电机</translation>
    </message>
    <message>
        <source>Aux. Sensor 1</source>
        <translation>可编程传感器1</translation>
    </message>
    <message>
        <source>Mains Volt</source>
        <translation>市电电压</translation>
    </message>
    <message>
        <source>Gens Volt</source>
        <translation>发电电压</translation>
    </message>
    <message>
        <source>Load Current</source>
        <translation>负载电流</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>发动机</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>测量值</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>系数</translation>
    </message>
    <message>
        <source>True value</source>
        <translation>实际值</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>设置全部</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>设置默认</translation>
    </message>
    <message>
        <source>Com State:</source>
        <translation>通讯状态：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>rdx::CounterPresets</name>
    <message>
        <source>Engine Hours Run</source>
        <translation>发电机运行时间</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Number of starts</source>
        <translation>起动次数</translation>
    </message>
    <message>
        <source>Generator energy</source>
        <translation>发电机电能</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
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
    <name>rdx::EventTableModel</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>rdx::EventView</name>
    <message>
        <source>All events</source>
        <translation>全部事件</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>保存为 CSV…</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>保存为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>文件 %1 无法写入：%2。</translation>
    </message>
    <message>
        <source>The history is not being kept on disk: %1</source>
        <translation>事件记录未能保存到磁盘：%1</translation>
    </message>
</context>
<context>
    <name>rdx::Frm_TeeChart</name>
    <message>
        <source>Save data…</source>
        <translation>保存数据…</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>保存图片…</translation>
    </message>
    <message>
        <source>RDX450 Monitoring Interface</source>
        <translation>RDX450监视界面</translation>
    </message>
    <message>
        <source>Engine Speed Real-time Curve</source>
        <translation>发动机转速信号采集实时曲线图</translation>
    </message>
    <message>
        <source>Throttle Position Real-time Curve</source>
        <translation>节气门位置采集实时曲线图</translation>
    </message>
    <message>
        <source>Actual Position(1):00.0%</source>
        <translation>实际位置(1):00.0%</translation>
    </message>
    <message>
        <source>Actual Position(2):00.0%</source>
        <translation>实际位置(2):00.0%</translation>
    </message>
    <message>
        <source>Target Position:00.0%</source>
        <translation>目标位置:00.0%</translation>
    </message>
    <message>
        <source>Actual Speed:0000RPM</source>
        <translation>实际转速:0000RPM</translation>
    </message>
    <message>
        <source>Target Speed:0000RPM</source>
        <translation>目标转速:0000RPM</translation>
    </message>
    <message>
        <source>Target Position: 0%</source>
        <translation>目标位置: 00.0%</translation>
    </message>
    <message>
        <source>Actual Position(1): 0%</source>
        <translation>实际位置(1): 00.0%</translation>
    </message>
    <message>
        <source>Actual Position(2): 0%</source>
        <translation>实际位置(2): 00.0%</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>保存数据</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>the picture could not be encoded as PNG</source>
        <translation>图片无法编码为 PNG</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>文件 %1 无法写入：%2。</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>Time axis</source>
        <translation>时间轴</translation>
    </message>
    <message>
        <source>Y autoscale</source>
        <translation>Y轴自动缩放</translation>
    </message>
    <message>
        <source>Range in view…</source>
        <translation>可见范围…</translation>
    </message>
    <message>
        <source>Whole run…</source>
        <translation>整个运行…</translation>
    </message>
    <message>
        <source>Target speed</source>
        <translation>目标转速</translation>
    </message>
    <message>
        <source>Actual speed</source>
        <translation>实际转速</translation>
    </message>
    <message>
        <source>Target position</source>
        <translation>目标位置</translation>
    </message>
    <message>
        <source>Actual position(1)</source>
        <translation>实际位置(1)</translation>
    </message>
    <message>
        <source>Actual position(2)</source>
        <translation>实际位置(2)</translation>
    </message>
    <message>
        <source>The run is not kept: %1</source>
        <translation>运行数据未保存: %1</translation>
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
    <name>rdx::RealtimeChart</name>
    <message>
        <source>Live</source>
        <translation>实时</translation>
    </message>
</context>
<context>
    <name>rdx::RemoteControl</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The COM can&apos;t open!</source>
        <translation>COM口打开错误！       </translation>
    </message>
    <message>
        <source>The value is too large for the module&apos;s counter! Nothing was written.</source>
        <translation>数值超出模块计数器的范围！未写入任何数据。</translation>
    </message>
    <message>
        <source>engine run time</source>
        <translation>发电机运行时间</translation>
    </message>
    <message>
        <source>number of starts</source>
        <translation>起动次数</translation>
    </message>
    <message>
        <source>generator energy</source>
        <translation>发电机电能</translation>
    </message>
    <message>
        <source>The %1 now holds a mix of old and new values. Set it again.</source>
        <translation>%1现为新旧数值的混合。请重新设置。</translation>
    </message>
    <message>
        <source>The %1 may now hold a mix of old and new values. Set it again.</source>
        <translation>%1可能为新旧数值的混合。请重新设置。</translation>
    </message>
    <message>
        <source>The module may have taken that register only. Set the %1 again.</source>
        <translation>控制器可能只接收了该寄存器。请重新设置%1。</translation>
    </message>
    <message>
        <source>The %1 keeps its value.</source>
        <translation>%1保持原值。</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>写入错误</translation>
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
    <message>
        <source>No answer since %1</source>
        <translation>自 %1 起无应答</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>The values shown were read at %1 and are not live.</source>
        <translation>所显示的数值读取于 %1，并非实时数据。</translation>
    </message>
</context>
</TS>
